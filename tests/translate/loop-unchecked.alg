begin
  comment With -O: a loop whose subscripts are checked before it;
  integer k, n, s;
  integer array a[1:10];
  n := 10;
  for k := 1 step 1 until n do s := s + a[k]
end
