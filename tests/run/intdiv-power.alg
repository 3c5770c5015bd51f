begin
  comment Integer division truncates toward zero whatever the signs, and the
    operator / always gives a real.  An integer raised to a non-negative
    integer power is an integer, a real base or a real exponent gives a
    real, and exponentiation and all other operators associate to the left;
  integer i, j;
  integer array a, b[1:6];

  a[1] := 7;  b[1] := 2;
  a[2] := -7; b[2] := 2;
  a[3] := 7;  b[3] := -2;
  a[4] := -7; b[4] := -2;
  a[5] := 0;  b[5] := 5;
  a[6] := 1;  b[6] := 3;
  for i := 1 step 1 until 6 do
  begin
    outinteger(1, a[i] % b[i]);
    outinteger(1, a[i] - a[i] % b[i] * b[i])
  end;
  outstring(1, "\n");
  outinteger(1, 7 % 2 * 3);
  outinteger(1, 100 % 7 % 2);
  outinteger(1, 17 % (2 + 3));
  outinteger(1, -17 % 5);
  outstring(1, "\n");
  outreal(1, 7 / 2);
  outreal(1, 6 / 3);
  outreal(1, -7 / 2);
  outreal(1, 1 / 8);
  outstring(1, "\n");

  outinteger(1, 2 ^ 10);
  outinteger(1, (-3) ^ 3);
  outinteger(1, -3 ^ 2);
  outinteger(1, 2 ^ 3 ^ 2);
  outinteger(1, 5 ^ 0);
  outinteger(1, 0 ^ 3);
  outinteger(1, 1 ^ (-5));
  outinteger(1, (-1) ^ (-3));
  outinteger(1, (-1) ^ (-2));
  i := 3; j := 4;
  outinteger(1, i ^ j + j ^ i);
  outstring(1, "\n");
  outreal(1, 1.5 ^ 3);
  outreal(1, 2.0 ^ (-2));
  outreal(1, 0.5 ^ 0);
  outreal(1, (-2.0) ^ 3);
  outreal(1, 10.0 ^ 3);
  outstring(1, "\n");
  outreal(1, 4 ^ 0.5);
  outreal(1, 16 ^ 0.25);
  outreal(1, 2.25 ^ 0.5);
  outreal(1, 6.25 ^ 0.5);
  outreal(1, 0 ^ 2.5);
  outstring(1, "\n")
end
