begin
  comment A subscript outside the bounds of its array ends the program with
    a fault report after what was printed before it;
  integer i;
  integer array a[1:10];
  for i := 1 step 1 until 10 do a[i] := i;
  outinteger(1, a[10]);
  i := 11;
  outinteger(1, a[i]);
  outstring(1, "not reached\n")
end
