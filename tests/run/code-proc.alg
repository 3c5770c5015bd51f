real procedure hypotenuse(a, b); value a, b; real a, b; code;
procedure accumulate(v, x); value x; real v, x; code;
integer procedure digitsum(n); value n; integer n; code;

begin
  comment Procedures written in C (code-proc-impl.c) and called like any
    other: by value, by name with an assignment through the parameter, and
    as functions of both types;
  integer i, n;
  real t;
  real array r[1:3];

  outreal(1, hypotenuse(3, 4));
  outreal(1, hypotenuse(0.5, 1.2));
  outstring(1, "\n");
  t := 1;
  accumulate(t, 2.5);
  outreal(1, t);
  for i := 1, 2, 3 do r[i] := 0;
  for i := 1, 2, 3, 2 do accumulate(r[i], i / 4);
  for i := 1, 2, 3 do outreal(1, r[i]);
  n := 10;
  accumulate(n, 0.75);
  outinteger(1, n);
  outstring(1, "\n");
  outinteger(1, digitsum(1234));
  outinteger(1, digitsum(-907));
  outinteger(1, digitsum(0));
  outstring(1, "\n")
end
