begin
  comment The step of a step-until element is an expression like the limit:
    it is evaluated again for the test before each execution and for each
    increment, so a step that depends on the controlled variable doubles it
    here;
  integer i, d;
  real x;

  for i := 1 step i until 100 do outinteger(1, i);
  outstring(1, "\n");
  d := 1;
  for i := 0 step d until 20 do
  begin outinteger(1, i); d := d + 1 end;
  outstring(1, "\n");
  for x := 1 step x until 40 do outreal(1, x);
  outstring(1, "\n")
end
