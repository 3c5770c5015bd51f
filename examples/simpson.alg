begin
  comment Numerical integration with Simpson's rule.

    Simpson's rule approximates the integral of f from a to b by fitting a
    parabola through each pair of neighbouring strips of width h:
      (h/3) (f(a) + 4 f(a+h) + 2 f(a+2h) + ... + 4 f(b-h) + f(b))
    with an even number 2n of strips.  The error falls with the fourth
    power of h, as the table shows for the integral of 4 / (1 + x^2) from
    0 to 1, which is pi.

    The integrand is a real procedure passed as a parameter, and the
    results are written with outreal, which prints the shortest decimal
    form that reads back as the same number;
  integer n;

  real procedure simpson(f, a, b, n); value a, b, n;
    real procedure f; real a, b; integer n;
  begin
    integer k;
    real h, s;
    h := (b - a) / (2 * n);
    s := f(a) + f(b);
    for k := 1 step 2 until 2 * n - 1 do s := s + 4 * f(a + k * h);
    for k := 2 step 2 until 2 * n - 2 do s := s + 2 * f(a + k * h);
    simpson := h / 3 * s
  end simpson;

  real procedure g(x); value x; real x;
    g := 4 / (1 + x * x);

  for n := 1, 2, 4, 8, 16, 32 do
  begin
    outinteger(1, 2 * n);
    outstring(1, "strips: ");
    outreal(1, simpson(g, 0, 1, n));
    outstring(1, "error ");
    outreal(1, simpson(g, 0, 1, n) - 4 * arctan(1));
    outstring(1, "\n")
  end
end
