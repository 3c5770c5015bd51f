begin
  comment A loop whose limit names its own variable runs with its checks;
  integer k, s;
  integer array a[1:10];
  for k := 1 step 1 until 10 do a[k] := k;
  s := 0;
  for k := 1 step 1 until k do s := s + a[k];
  outinteger(1, s)
end
