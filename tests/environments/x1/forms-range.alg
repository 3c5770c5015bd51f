begin
  comment the integer division of reals whose quotient leaves the integer
    range is a fault of the program;
  real x;
  x := 1#20;
  print(x % 0.5)
end
