begin
  comment Small procedures written in line where they are called (-O): by name
    and by value, a chain of them, recursion, and a fault inside one;
  integer i, n;
  real r;
  array a[1:5];
  real procedure sum(k, lo, hi, t); value lo, hi; integer k, lo, hi; real t;
  begin
    real s;
    s := 0;
    for k := lo step 1 until hi do s := s + t;
    sum := s
  end sum;
  integer procedure sq(x); value x; integer x;
    sq := x * x;
  integer procedure sqsum(x, y); value x, y; integer x, y;
    sqsum := sq(x) + sq(y);
  integer procedure quot(x, y); value x, y; integer x, y;
    quot := sq(x) % y;
  integer procedure twice(x); value x; integer x;
    twice := quot(x, 1) + quot(x, x);
  Boolean procedure even(m); value m; integer m;
    even := if m = 0 then true else odd(m - 1);
  Boolean procedure odd(m); value m; integer m;
    odd := if m = 0 then false else even(m - 1);
  integer procedure fact(m); value m; integer m;
    fact := if m = 0 then 1 else m * fact(m - 1);
  procedure bump;
    n := n + 1;
  procedure call(p); procedure p;
    p;
  for i := 1 step 1 until 5 do a[i] := i;
  r := sum(i, 1, 5, a[i] * a[i]);
  outreal(1, r);
  r := sum(i, 1, 3, sum(n, 1, i, i * n));
  outreal(1, r);
  outinteger(1, sqsum(3, 4));
  outinteger(1, twice(5));
  if even(10) & odd(7) & !even(3) then outstring(1, "parity ");
  outinteger(1, fact(10));
  n := 0;
  for i := 1 step 1 until 6 do bump;
  call(bump);
  outinteger(1, n);
  outstring(1, "\n");
  outinteger(1, quot(3, n - 6) + twice(n - 7))
end
