begin
  comment Euclid's algorithm.

    The greatest common divisor of two integers is not changed when the
    larger is replaced by its remainder on division by the smaller, and the
    divisor of a number and zero is the number itself.  So
      gcd(m, n) = gcd(n, m mod n),  gcd(m, 0) = m.
    The operator % divides integers and truncates the quotient toward zero,
    so m - m % n * n is the remainder.

    The procedure calls itself, its parameters are called by value (the
    value part), and the function value is assigned to the procedure
    identifier.  The same program in the classic representation, with its
    keywords between apostrophes, is euclid-classic.a60;
  integer i;
  integer array m, n[1:5];

  integer procedure gcd(m, n); value m, n; integer m, n;
    gcd := if n = 0 then m else gcd(n, m - m % n * n);

  m[1] := 1071; n[1] := 462;
  m[2] := 270;  n[2] := 192;
  m[3] := 17;   n[3] := 5;
  m[4] := 0;    n[4] := 9;
  m[5] := 832040; n[5] := 514229;
  for i := 1 step 1 until 5 do
  begin
    outinteger(1, m[i]);
    outstring(1, "and ");
    outinteger(1, n[i]);
    outstring(1, "have the greatest common divisor ");
    outinteger(1, gcd(m[i], n[i]));
    outstring(1, "\n")
  end
end
