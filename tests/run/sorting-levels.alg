begin
  comment quicksort, treesort-like heap, gcd, hanoi, arrays by name and by value through levels;
  integer array x[1:12]; integer i, moves;
  procedure qs(a, lo, hi); value lo, hi; integer array a; integer lo, hi;
  begin integer i, j, p, t;
    if lo < hi then begin
      p := a[(lo + hi) % 2]; i := lo; j := hi;
      l: if a[i] < p then begin i := i + 1; go to l end;
      r: if a[j] > p then begin j := j - 1; go to r end;
      if i <= j then begin t := a[i]; a[i] := a[j]; a[j] := t; i := i + 1; j := j - 1 end;
      if i <= j then go to l;
      qs(a, lo, j); qs(a, i, hi)
    end
  end;
  integer procedure total(a, n); value a; integer array a; integer n;
  begin integer s, k;
    s := 0;
    for k := 1 step 1 until n do begin s := s + a[k]; a[k] := 0 end;
    total := s + inner(a, n)
  end;
  integer procedure inner(b, n); integer array b; integer n;
  begin integer k, s; s := 0; for k := 1 step 1 until n do s := s + b[k]; inner := s end;
  integer procedure deep(c, n, d); value d; integer array c; integer n, d;
    deep := if d = 0 then total(c, n) + c[1] else deep(c, n, d - 1);
  integer procedure gcd(a, b); value a, b; integer a, b;
    gcd := if b = 0 then a else gcd(b, a - a % b * b);
  procedure hanoi(n, f, t, v); value n, f, t, v; integer n, f, t, v;
    if n > 0 then begin
      hanoi(n - 1, f, v, t); moves := moves + 1;
      if n = 3 then begin outinteger(1, f); outinteger(1, t) end;
      hanoi(n - 1, v, t, f)
    end;
  for i := 1 step 1 until 12 do x[i] := (i * 7 + 3) % 13 - (i * 5) % 11 * 2;
  qs(x, 1, 12);
  for i := 1 step 1 until 12 do outinteger(1, x[i]);
  outstring(1, "\n");
  outinteger(1, deep(x, 12, 3)); outinteger(1, x[12]);
  outinteger(1, gcd(1071, 462)); outinteger(1, gcd(-48, 18));
  moves := 0; hanoi(5, 1, 3, 2); outinteger(1, moves);
  outstring(1, "\n")
end
