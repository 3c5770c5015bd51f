begin
  comment Integer division by zero is a fault, not a signal;
  integer i;

  integer procedure quotient(a, b); value a, b; integer a, b;
    quotient := a % b;

  for i := 2, 1, 0 do outinteger(1, quotient(7, i));
  outstring(1, "not reached\n")
end
