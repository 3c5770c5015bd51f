begin
  integer procedure sq(n); value n; integer n;
  begin
    sq := n * n
  end;
  integer i, s;
  s := 0;
  for i := 1 step 1 until 3 do
    s := s + sq(i);
  outinteger(1, s)
end
