begin
  procedure greet(n); value n; integer n;
    outinteger(1, n);
  greet(7);
  outreal(1, triple(2))
end
