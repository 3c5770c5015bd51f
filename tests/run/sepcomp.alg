real procedure horner(c, n, x); value n, x; real array c; integer n; real x; code;
integer procedure gcd(a, b); value a, b; integer a, b; code;
integer procedure lcm(a, b); value a, b; integer a, b; code;
real procedure sigma(i, lo, hi, term); value lo, hi; integer i, lo, hi; real term; code;
real procedure trapezoid(f, a, b, n); value a, b, n; real procedure f; real a, b; integer n; code;
integer procedure serial; code;
procedure say(s, n); value n; string s; integer n; code;

begin
  comment A program that uses precompiled procedures of another file.  Each
    is declared here with code in place of its body, so that this file
    knows its heading but not its text;
  integer i;
  real array p[0:3];

  real procedure sq(x); value x; real x; sq := x * x;

  p[0] := 1; p[1] := -2; p[2] := 0; p[3] := 0.5;
  outreal(1, horner(p, 3, 2));
  outreal(1, horner(p, 3, -1));
  outstring(1, "\n");
  say("gcd = ", gcd(1071, 462));
  say("lcm = ", lcm(21, 6));
  outreal(1, sigma(i, 1, 4, i * p[i - 1]));
  outreal(1, trapezoid(sq, 0, 1, 4));
  outstring(1, "\n");
  for i := 1 step 1 until 3 do outinteger(1, serial);
  outstring(1, "\n")
end
