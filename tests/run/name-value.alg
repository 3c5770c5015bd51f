begin
  comment Call by name against call by value.  A parameter called by name is
    evaluated at every use, in the caller's environment, with all its side
    effects, a parameter called by value once, on entry;
  integer n, i, calls;
  integer array a[1:5];

  integer procedure next;
  begin calls := calls + 1; next := calls end;

  integer procedure twicebyvalue(x); value x; integer x;
    twicebyvalue := x + x;

  integer procedure twicebyname(x); integer x;
    twicebyname := x + x;

  procedure incrbyname(v); integer v;
    v := v + 1;

  procedure incrbyvalue(v); value v; integer v;
    v := v + 1;

  procedure swap(x, y); integer x, y;
  begin integer t; t := x; x := y; y := t end;

  procedure show(e, v); real e; integer v;
  begin
    v := 3; outreal(1, e);
    v := 4; outreal(1, e)
  end;

  calls := 0; outinteger(1, twicebyvalue(next));
  calls := 0; outinteger(1, twicebyname(next));
  outstring(1, "\n");

  n := 10; incrbyname(n); outinteger(1, n);
  n := 10; incrbyvalue(n); outinteger(1, n);
  for i := 1 step 1 until 5 do a[i] := 0;
  i := 2; incrbyname(a[i]); incrbyname(a[i + 1]); incrbyname(a[i + 1]);
  for i := 1 step 1 until 5 do outinteger(1, a[i]);
  outstring(1, "\n");

  comment the classic swap that fails: a[i] is indexed with the new i;
  for i := 1 step 1 until 5 do a[i] := 0;
  a[1] := 3;
  i := 1;
  swap(i, a[i]);
  outinteger(1, i);
  for i := 1 step 1 until 5 do outinteger(1, a[i]);
  outstring(1, "\n");

  comment an expression by name sees the current value of n;
  show(n * n / 2, n);
  outstring(1, "\n")
end
