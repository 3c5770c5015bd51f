begin
  comment A polynomial of degree 8 by Horner's rule: a real function
    called ten million times in a loop;
  integer i;
  real s;
  real array c[0:8];
  real procedure p(x); value x; real x;
  begin
    integer k;
    real y;
    y := c[8];
    for k := 7 step -1 until 0 do y := y * x + c[k];
    p := y
  end;
  for i := 0 step 1 until 8 do c[i] := 1 / (i + 1);
  s := 0;
  for i := 1 step 1 until 10000000 do s := s + p(i / 10000000);
  outreal(1, s); outstring(1, "\n")
end
