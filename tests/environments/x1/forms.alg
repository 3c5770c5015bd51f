begin
  comment The forms of the X1 that its published programs use: FLOT with
    two parameters, FLOT(n, x) = FLOT(n, 2, x), beside FLOT(n, m, x), and
    the integer division of reals, sign(a / b) * entier(abs(a / b)), beside
    that of integers;
  integer i; real x;
  FLOT(12, 3.42947415189); NLCR;
  FLOT(12, -0.00557160570446); NLCR;
  x := 0.0001; FLOT(2, x); FLOT(2, 3, x); NLCR;
  i := 3; FLOT(i, i); NLCR;
  print(7.9 % 2.0, -7.9 % 2, 7 % (-2.5), -7.5 % (-2.5), 0.5 % 1, 7 % 2, -7 % 2); NLCR;
  x := 2.0; i := 10.0 % x + 1; print(i); NLCR;
  x := 1#9; print(x % 1)
end
