begin
  comment FLOT and the X8 procedure PRINT, one call a line between brackets:
    mantissa rounding and its carry into the exponent, the exponent
    positions and their limits, zero, and the fallback to 13 digits and 3
    exponent positions;
  procedure F(n, m, x); value n, m, x; integer n, m; real x;
  begin PRINTTEXT("["); FLOT(n, m, x); PRINTTEXT("]"); NLCR end;
  procedure P(x); value x; real x;
  begin PRINTTEXT("["); PRINT(x); PRINTTEXT("]"); NLCR end;

  comment the X1 form FLOT(n, x) of the outer planets program is FLOT(n, 2, x);
  F(12, 2, 3.42947415189); F(12, 2, -0.00557160570446); F(2, 2, 0.0001);
  F(5, 2, 123.456); F(13, 3, 1);
  F(2, 1, -5); F(2, 2, -5); F(2, 3, -5);
  F(3, 1, 0.99999); F(4, 3, 1#100); F(4, 3, 1#-100); F(5, 1, 1#10);
  F(5, 2, 0); F(5, 2, -0.0); F(1, 1, 0.96); F(1, 1, 0.94);
  F(5, 1, 1#8); F(5, 1, 1#9); F(5, 1, 1#-10); F(5, 2, 1#-100); F(5, 2, 1#20);
  F(3, 2, 9.9999#8); F(3, 1, 9.9999#8);
  F(0, 2, 5); F(14, 2, 5); F(5, 0, 5); F(5, 4, 5);
  P(42); P(-7); P(0); P(1.5); P(1099511627775.0); P(1099511627776.0)
end
