begin
  comment print writes its values with one blank between them and nothing
    around them, reals to 13 significant digits, so that an integral real
    prints as an integer.  SPACE, TAB and NLCR lay the values out.  The
    output ends where the program stops writing, without a line end;
  integer i, j;
  real x;
  print(-67); NLCR;
  i := 2; j := 3;
  print(i, j); NLCR;
  print(3, 1.5, -2); NLCR;
  print(0.75); NLCR; print(123.456); NLCR;
  print(1#12); NLCR; print(1#13); NLCR;
  print(1/3); NLCR; print(0.0001); NLCR; print(2/3 * 1#-6); NLCR;
  print(1100.0, -1.0, 67108864.0, 2.0 ^ 40); NLCR;
  x := 0;
  print(-x, 0.0, -0, 1#300, -2.5#-300); NLCR;
  print(5); SPACE(3); print(6); SPACE(0); SPACE(-3); TAB; print(7); NLCR;
  print(i + j * 10, x + 1, i / j); NLCR;
  PRINTTEXT("a"); NLCR; NLCR; PRINTTEXT("b")
end
