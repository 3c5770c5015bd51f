begin
  comment read takes the numbers of the input in turn, whatever separates
    them.  The one character that ends a number is consumed, so RESYM does
    not see it;
  integer i, k;
  real x, y;
  x := read; y := read;
  FLOT(12, 2, x); FLOT(12, 2, y); NLCR;
  for k := 1 step 1 until 6 do
  begin i := read; print(i); SPACE(1) end;
  NLCR;
  x := read; ABSFIXT(7, 1, x); NLCR;
  for k := 1 step 1 until 8 do
  begin print(read); SPACE(1) end;
  NLCR;
  x := READ; print(x); SPACE(1);
  print(RESYM); SPACE(1); print(RESYM); SPACE(1); print(RESYM)
end
