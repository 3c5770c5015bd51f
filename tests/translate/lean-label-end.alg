begin
  comment With -O: a typeless procedure without a record whose body ends
    with a conditional statement (its C label needs a statement after it);
  integer n;
  procedure show(k); value k; integer k;
    if k > 0 then outinteger(1, k);
  for n := 1, -1 do show(n)
end
