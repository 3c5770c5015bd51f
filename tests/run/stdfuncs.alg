begin
  comment The standard functions of real argument, each checked against
    identities that hold exactly or nearly, and printed in full;
  real x;
  outreal(1, sqrt(2));
  outreal(1, sqrt(2) * sqrt(2));
  outreal(1, sqrt(0));
  outreal(1, sqrt(6.25));
  outstring(1, "\n");
  outreal(1, exp(0));
  outreal(1, exp(1));
  outreal(1, ln(1));
  outreal(1, ln(10));
  outreal(1, ln(exp(2)));
  outstring(1, "\n");
  outreal(1, 4 * arctan(1));
  outreal(1, arctan(0));
  outreal(1, sin(0));
  outreal(1, cos(0));
  outreal(1, sin(0.5));
  outreal(1, cos(0.5));
  x := 0.7;
  outreal(1, sin(x) * sin(x) + cos(x) * cos(x));
  outstring(1, "\n");
  outreal(1, abs(-0.25));
  outreal(1, abs(3));
  outinteger(1, entier(-0.5));
  outinteger(1, entier(1#9));
  outinteger(1, sign(-0.0001) + sign(1#-300));
  outstring(1, "\n")
end
