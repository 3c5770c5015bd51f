begin
  comment A real division by zero must end in a fault, not print inf or nan;
  integer i;
  real x;
  i := 0;
  x := 1 / i;
  outreal(1, x);
  x := 0.0 / i;
  outreal(1, x)
end
