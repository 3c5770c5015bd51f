begin
  comment With -O: a procedure with a parameter by value, called directly
    (its value entry) and passed as a parameter, which calls its function:
    that function only takes the value and calls the value entry;
  real procedure scale(u); value u; real u;
    scale := 2 * u;
  real procedure apply(f, x); real procedure f; real x;
    apply := f(x);
  outreal(1, scale(1) + apply(scale, 3))
end
