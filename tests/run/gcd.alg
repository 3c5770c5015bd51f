begin
  comment Greatest common divisor by Euclid's algorithm, once recursive and
    once as a loop with go to, and the least common multiple built on it;
  integer i;
  integer array x, y[1:7];

  integer procedure rem(a, b); value a, b; integer a, b;
    rem := a - a % b * b;

  integer procedure gcd(a, b); value a, b; integer a, b;
    gcd := if b = 0 then iabs(a) else gcd(b, rem(a, b));

  integer procedure gcd2(a, b); value a, b; integer a, b;
  begin
    integer t;
    a := iabs(a); b := iabs(b);
  again:
    if b != 0 then
    begin
      t := rem(a, b); a := b; b := t;
      go to again
    end;
    gcd2 := a
  end;

  integer procedure lcm(a, b); value a, b; integer a, b;
    lcm := a % gcd(a, b) * b;

  x[1] := 12;   y[1] := 18;
  x[2] := 1071; y[2] := 462;
  x[3] := 17;   y[3] := 5;
  x[4] := 0;    y[4] := 9;
  x[5] := -48;  y[5] := 36;
  x[6] := 48;   y[6] := -180;
  x[7] := 832040; y[7] := 514229;
  for i := 1 step 1 until 7 do
  begin
    outinteger(1, gcd(x[i], y[i]));
    outinteger(1, gcd2(x[i], y[i]));
    outstring(1, "\n")
  end;
  outinteger(1, lcm(4, 6));
  outinteger(1, lcm(21, 6));
  outinteger(1, lcm(1000, 999));
  outstring(1, "\n")
end
