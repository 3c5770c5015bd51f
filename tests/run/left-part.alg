begin
  comment Left part lists assign one value to several variables of one type,
    including subscripted variables, parameters called by name and the
    value of a function, the value being converted once to that type;
  integer i, j, k;
  real x, y;
  integer array a[1:3];
  real array r[1:2];

  procedure setboth(u, v, e); integer u, v; real e;
    u := v := e;

  integer procedure f(n); value n; integer n;
  begin
    integer m;
    f := m := n * 2;
    outinteger(1, m)
  end;

  i := j := k := 7;
  outinteger(1, i); outinteger(1, j); outinteger(1, k);
  x := y := 2.5;
  outreal(1, x); outreal(1, y);
  i := j := 2.5;
  outinteger(1, i); outinteger(1, j);
  x := y := i;
  outreal(1, x + y);
  outstring(1, "\n");
  a[1] := a[2] := a[3] := -4;
  for i := 1, 2, 3 do outinteger(1, a[i]);
  k := 2;
  r[1] := r[k] := x := 0.125;
  outreal(1, r[1] + r[2] + x);
  a[k + 1] := i := j := 11;
  outinteger(1, a[3]); outinteger(1, i); outinteger(1, j);
  outstring(1, "\n");
  setboth(i, a[1], 3.75);
  outinteger(1, i); outinteger(1, a[1]);
  outinteger(1, f(21));
  outstring(1, "\n")
end
