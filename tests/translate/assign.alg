begin real x, y; integer i, j; Boolean b; real array a[1:2];
  x := y := 1;
  i := x;
  a[i] := x := 2;
  x := i / j;
  i := i % j + 2 ^ 3;
  x := 2 ^ 0.5 + 2.0 ^ 3 - x;
  b := !b & x < y | i != j -> b == b;
  x := if b then 1 else 2.5;
  if b then x := 1;
  if b then x := 1 else y := 2;
L: if b then go to L;
  begin real z;
    go to L;
    z := -x ^ 2 + 00.25 + #3 + 3.0#-2 + 007 + 0#3 + (x)
  end
end
