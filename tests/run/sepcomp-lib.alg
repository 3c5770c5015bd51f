real procedure horner(c, n, x); value n, x; real array c; integer n; real x;
begin
  comment Precompiled procedures, translated on their own and linked with
    the program of sepcomp.alg.  This one evaluates the polynomial
    c[0] + c[1] x + ... + c[n] x^n by Horner's rule;
  integer k;
  real s;
  s := c[n];
  for k := n - 1 step -1 until 0 do s := s * x + c[k];
  horner := s
end horner;

integer procedure gcd(a, b); value a, b; integer a, b;
  gcd := if b = 0 then iabs(a) else gcd(b, a - a % b * b);

integer procedure lcm(a, b); value a, b; integer a, b;
  lcm := a % gcd(a, b) * b;

real procedure sigma(i, lo, hi, term); value lo, hi; integer i, lo, hi; real term;
begin
  real s;
  s := 0;
  for i := lo step 1 until hi do s := s + term;
  sigma := s
end sigma;

real procedure trapezoid(f, a, b, n); value a, b, n; real procedure f; real a, b; integer n;
begin
  integer k;
  real h, s;
  h := (b - a) / n;
  s := (f(a) + f(b)) / 2;
  for k := 1 step 1 until n - 1 do s := s + f(a + k * h);
  trapezoid := s * h
end trapezoid;

integer procedure serial;
begin
  own integer last;
  last := last + 1;
  serial := last
end serial;

procedure say(s, n); value n; string s; integer n;
begin
  outstring(1, s);
  outinteger(1, n);
  outstring(1, "\n")
end;
