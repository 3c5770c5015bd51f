begin
  integer procedure f(n); value n; integer n;
    f := f(n + 1) + 1;
  outinteger(1, f(0))
end
