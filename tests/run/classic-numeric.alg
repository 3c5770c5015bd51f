begin
  comment Numerical integration with Simpson's rule and the solution of a
    differential equation with the classical Runge-Kutta method, both with a
    procedure parameter for the function, printed to full precision.  The
    integral of 4 / (1 + x * x) from 0 to 1 is pi, and y' = y with y(0) = 1
    gives y(1) = e;
  integer n;

  real procedure Simpson(f, a, b, n); value a, b, n;
    real procedure f; real a, b; integer n;
  begin integer k; real h, s;
    h := (b - a) / (2 * n);
    s := f(a) + f(b);
    for k := 1 step 1 until 2 * n - 1 do
      s := s + (if k - k % 2 * 2 = 1 then 4 else 2) * f(a + k * h);
    Simpson := s * h / 3
  end Simpson;

  real procedure RungeKutta(f, x0, y0, x1, n); value x0, y0, x1, n;
    real procedure f; real x0, y0, x1; integer n;
  begin integer k; real h, x, y, k1, k2, k3, k4;
    h := (x1 - x0) / n; x := x0; y := y0;
    for k := 1 step 1 until n do
    begin
      k1 := h * f(x, y);
      k2 := h * f(x + h / 2, y + k1 / 2);
      k3 := h * f(x + h / 2, y + k2 / 2);
      k4 := h * f(x + h, y + k3);
      y := y + (k1 + 2 * k2 + 2 * k3 + k4) / 6;
      x := x0 + k * h
    end;
    RungeKutta := y
  end RungeKutta;

  real procedure quarterpi(x); value x; real x;
    quarterpi := 4 / (1 + x * x);

  real procedure grow(x, y); value x, y; real x, y;
    grow := y;

  for n := 1, 2, 5, 50 do
    outreal(1, Simpson(quarterpi, 0, 1, n));
  outstring(1, "\n");
  for n := 1, 10, 100 do
    outreal(1, RungeKutta(grow, 0, 1, 1, n));
  outreal(1, exp(1));
  outstring(1, "\n")
end
