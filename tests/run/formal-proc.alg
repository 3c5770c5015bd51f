begin
  comment Procedures as parameters: declared procedures, standard functions
    and formal procedures passed on, a local procedure that reaches the
    variables of its own activation from wherever it is called, and a typed
    procedure without parameters given for a simple parameter;
  integer count, i;

  real procedure sq(x); value x; real x; sq := x * x;

  real procedure apply(f, x); value x; real procedure f; real x;
    apply := f(x);

  real procedure twice(f, x); value x; real procedure f; real x;
    twice := apply(f, apply(f, x));

  real procedure compose(f, g, x); value x; real procedure f, g; real x;
    compose := f(g(x));

  procedure repeat(n, p); value n; integer n; procedure p;
  begin
    integer k;
    for k := 1 step 1 until n do p
  end;

  procedure bump; count := count + 1;

  integer procedure tick;
  begin count := count + 1; tick := count end;

  integer procedure thrice(x); integer x;
    thrice := x + x + x;

  integer procedure fold(op, n); value n; integer n; integer procedure op;
  begin
    integer k, acc;
    acc := 0;
    for k := 1 step 1 until n do acc := op(acc, k);
    fold := acc
  end;

  integer procedure plus(a, b); value a, b; integer a, b; plus := a + b;
  integer procedure maxof(a, b); value a, b; integer a, b;
    maxof := if a > b then a else b;

  procedure counter(start, steps); value start, steps; integer start, steps;
  begin
    integer c;
    procedure up; c := c + 1;
    c := start;
    repeat(steps, up);
    outinteger(1, c)
  end;

  outreal(1, apply(sq, 3));
  outreal(1, twice(sq, 3));
  outreal(1, apply(sqrt, 16));
  outreal(1, compose(sq, sqrt, 2.25));
  outreal(1, compose(abs, sq, -1.5));
  outstring(1, "\n");
  count := 0;
  repeat(5, bump);
  outinteger(1, count);
  count := 0;
  outinteger(1, thrice(tick));
  outinteger(1, count);
  outstring(1, "\n");
  outinteger(1, fold(plus, 10));
  outinteger(1, fold(maxof, 10));
  for i := 0, 7 do counter(10 * i, 3);
  outstring(1, "\n")
end
