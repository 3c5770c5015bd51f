begin
  comment FIXT and ABSFIXT, one call a line between brackets, so that every
    blank shows: sign, zero suppression, rounding by half a unit, the
    fallback to FLOT(13, 3, x) when the digits do not fit, and the
    published layouts of the time and encoding programs;
  procedure F(n, m, x); value n, m, x; integer n, m; real x;
  begin PRINTTEXT("["); FIXT(n, m, x); PRINTTEXT("]"); NLCR end;
  procedure A(n, m, x); value n, m, x; integer n, m; real x;
  begin PRINTTEXT("["); ABSFIXT(n, m, x); PRINTTEXT("]"); NLCR end;
  integer c;

  F(3, 2, 3.14159); F(3, 2, -3.14159);
  F(3, 0, -10); F(3, 0, 0); F(3, 2, 0);
  F(2, 9, -0.049534455); F(2, 9, -30.155226876);
  F(0, 3, 0.5); F(10, 11, 5);
  F(1, 0, -0.4); F(3, 2, 0.5); F(0, 3, 0.05); F(3, 1, -0.0);
  F(1, 0, 2.5); F(1, 0, -2.5); F(1, 1, 0.25); F(1, 2, 0.125);
  F(2, 0, 99.4); F(2, 0, 99.6); F(0, 0, 5); F(-1, 2, 5); F(11, 11, 5); F(2, -1, 5);
  F(3, 0, 7); F(4, 1, 12.34);
  A(3, 2, -3.14159); A(2, 0, -5); A(3, 0, 0); A(4, 0, 1200);
  A(7, 1, 2430000.5); A(2, 3, 4.231); A(0, 2, 0.5);
  A(1, 0, -12); A(2, 0, 99.6);
  comment the clock of the time program, and the table of the encoding program;
  ABSFIXT(2, 0, 19); PRINTTEXT(":"); ABSFIXT(2, 0, 38); PRINTTEXT(":"); ABSFIXT(2, 3, 39.562); NLCR;
  ABSFIXT(2, 0, 19); PRINTTEXT(":"); ABSFIXT(2, 0, 39); PRINTTEXT(":"); ABSFIXT(2, 3, 4.231); NLCR;
  for c := 0, 10, 37, 66 do
  begin ABSFIXT(3, 0, c); PRSYM(c); NLCR end
end
