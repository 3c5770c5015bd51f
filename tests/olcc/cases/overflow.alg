begin
  integer i;
  i := maxint;
  i := i + 1;
  outinteger(1, i)
end
