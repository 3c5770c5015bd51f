begin
  comment Parameters by value whose actuals are numbers, simple variables
    or sums and products of them, and the lines of a traceback after such
    a call: the caller stands at the line of its last such actual;
  integer i, k;
  real x;
  Boolean b;
  integer array a[1:3];

  real procedure scale(u, n, neg); value u, n, neg;
    real u; integer n; Boolean neg;
  begin
    u := u * n;
    n := 0;
    scale := if neg then -u else u
  end;

  integer procedure count(n, inc, total); value n; integer n, inc, total;
  begin
    total := 0;
    for n := n step -1 until 1 do total := total + inc;
    count := total
  end;

  procedure twice(f, v); real procedure f; real v;
    outreal(1, f(v, 2, false));

  integer procedure next;
  begin
    k := k + 1;
    next := k
  end;

  real procedure check(v, w); value v, w; real v; integer w;
  begin
    if v > 10 then fault("too large", v);
    check := v + w
  end;

  i := 3;
  x := 1.5;
  b := true;
  comment an integer for a real, a Boolean variable, signs and products;
  outreal(1, scale(i, -i * 2 + 1, b));
  outreal(1, scale(x, i, !b));
  outinteger(1, i);
  comment a parameter by name beside one by value: i stays 3;
  outinteger(1, count(i, i + 1, k));
  outinteger(1, i);
  outinteger(1, k);
  comment actuals that call or may fault are passed as they are;
  k := 0;
  outreal(1, scale(next, next, next = 4));
  outreal(1, scale(7 / 2, i % 2, false));
  a[2] := 5;
  outreal(1, scale(a[2], 1, false));
  comment the procedure passed on and called through its formal;
  twice(scale, x + 1);
  outstring(1, "\n");
  outreal(1, check(1, 2));
  outreal(1, check(x * 4,
    i));
  outreal(1, check(x * 8,
    i + 2));
  outstring(1, "not reached\n")
end
