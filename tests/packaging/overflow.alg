begin
  comment doubles n until it no longer fits in an integer;
  integer i, n;
  n := 1;
  for i := 1 step 1 until 100 do n := n * 2;
  outinteger(1, n)
end
