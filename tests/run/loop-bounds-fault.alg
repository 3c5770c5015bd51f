begin
  comment A loop whose limit lies beyond the bounds runs with its checks, and
    its subscript fails at the first value out of range;
  integer k, s;
  integer array a[1:10];
  for k := 1 step 1 until 10 do a[k] := k;
  s := 0;
  for k := 1 step 1 until 12 do s := s + a[k];
  outinteger(1, s)
end
