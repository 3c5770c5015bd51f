begin
  comment A lean value entry: the traceback of a fault names it with its lines;
  integer procedure f(n, d); value n, d; integer n, d;
  begin
    integer q;
    q := n;
    f := if n = 0 then 10 % d
         else f(n - 1, d) + q
  end;
  outinteger(1, f(3, 2));
  outinteger(1, f(2, 0))
end
