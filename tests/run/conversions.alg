begin
  comment Conversions between integer and real: assigning a real to an
    integer rounds to the nearest integer, halves upward (entier(x + 0.5)),
    entier rounds down, mixed arithmetic is real, and outreal prints the
    shortest digits that read back as the same number;
  integer i;
  real x;
  real array v[1:12];

  for x := 2.5, 3.5, -2.5, -3.5, 0.49999, -0.5, -0.50001, 1#3, 7 / 2 do
  begin i := x; outinteger(1, i) end;
  outstring(1, "\n");
  for x := 2.9, -2.1, -2.0, 0.5, -0.0001 do outinteger(1, entier(x));
  outstring(1, "\n");
  i := 7;
  x := i;
  outreal(1, x);
  outreal(1, i / 2);
  outreal(1, i + 0.5);
  outinteger(1, i * 2);
  outreal(1, i * 2.0);
  outinteger(1, sign(-3.5));
  outinteger(1, sign(0));
  outinteger(1, sign(i));
  outreal(1, abs(-2.5));
  outinteger(1, iabs(-7));
  outstring(1, "\n");

  v[1] := 0.1; v[2] := 1 / 3; v[3] := 100; v[4] := 1#20;
  v[5] := 2.5#-5; v[6] := -0.5; v[7] := 1#15; v[8] := 1#16;
  v[9] := 1#-4; v[10] := .00001; v[11] := 123.456; v[12] := -1.5#300;
  for i := 1 step 1 until 12 do outreal(1, v[i]);
  outstring(1, "\n");
  outreal(1, 0.1 + 0.2);
  outreal(1, 1 - 0.9);
  outreal(1, 2 / 3);
  outreal(1, 1#-7 / 3);
  outreal(1, 2147483647 * 4.0);
  outreal(1, 0);
  outstring(1, "\n");
  outinteger(1, maxint);
  outreal(1, maxreal);
  outreal(1, minreal);
  outreal(1, epsilon);
  outstring(1, "\n")
end
