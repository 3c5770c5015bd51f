begin
  greet(2);
  outreal(1, triple(1.5));
  fault("stop", 4)
end
