begin
  comment Thirty million procedure calls: fib(35) by the recursive definition;
  integer procedure fib(n); value n; integer n;
    fib := if n < 2 then n else fib(n - 1) + fib(n - 2);
  outinteger(1, fib(35)); outstring(1, "\n")
end
