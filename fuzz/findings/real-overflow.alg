begin
  comment A real overflow must end in a fault, not print inf;
  real x;
  x := 1#300;
  x := x * x;
  outreal(1, x)
end
