begin
  comment The line of an integer overflow in a loop without calls, and on a
    line of its own after others;
  integer k, n, m;
  ininteger(0, n);
  m := 5;
  for k := 1 step 1 until 20 do
    m := m + 1;
  for k := 1 step 1 until 20 do
    n := n + 1;
  outinteger(1, n)
end
