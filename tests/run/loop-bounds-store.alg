begin
  comment A loop that assigns its subscript runs with its checks;
  integer j, k, s;
  integer array a[1:10];
  for k := 1 step 1 until 10 do a[k] := k;
  j := 1; s := 0;
  for k := 1 step 1 until 3 do
  begin
    s := s + a[j];
    j := j + 5
  end;
  outinteger(1, s)
end
