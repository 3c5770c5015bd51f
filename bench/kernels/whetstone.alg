begin
  comment The Whetstone benchmark of Curnow and Wichmann (1976), written
    from its published description: eleven modules of typical scientific
    statements, module 5 omitted and modules 1 and 10 run zero times as in
    the original.  With the loop multiplier m = 10 one pass executes one
    million Whetstone instructions, the number of passes is read from the
    input;
  real x1, x2, x3, x4, x, y, z, t, t1, t2;
  real array e1[1:4];
  integer i, j, k, l, m, n1, n2, n3, n4, n6, n7, n8, n9, n10, n11, pass, passes;

  procedure pa(e); real array e;
  begin
    integer j;
    j := 0;
  lab:
    e[1] := (e[1] + e[2] + e[3] - e[4]) * t;
    e[2] := (e[1] + e[2] - e[3] + e[4]) * t;
    e[3] := (e[1] - e[2] + e[3] + e[4]) * t;
    e[4] := (-e[1] + e[2] + e[3] + e[4]) / t2;
    j := j + 1;
    if j < 6 then go to lab
  end pa;

  procedure p0;
  begin
    e1[j] := e1[k]; e1[k] := e1[l]; e1[l] := e1[j]
  end p0;

  procedure p3(x, y, z); value x, y; real x, y, z;
  begin
    x := t * (x + y);
    y := t * (x + y);
    z := (x + y) / t2
  end p3;

  procedure pout(n, j, k, x1, x2, x3, x4);
    value n, j, k, x1, x2, x3, x4; integer n, j, k; real x1, x2, x3, x4;
  if pass = passes then
  begin
    outinteger(1, n); outinteger(1, j); outinteger(1, k);
    outreal(1, x1); outreal(1, x2); outreal(1, x3); outreal(1, x4);
    outstring(1, "\n")
  end pout;

  ininteger(0, passes);
  t := 0.499975; t1 := 0.50025; t2 := 2.0;
  m := 10;
  n1 := 0; n2 := 12 * m; n3 := 14 * m; n4 := 345 * m; n6 := 210 * m;
  n7 := 32 * m; n8 := 899 * m; n9 := 616 * m; n10 := 0; n11 := 93 * m;

  for pass := 1 step 1 until passes do
  begin
    comment module 1: simple identifiers;
    x1 := 1.0; x2 := x3 := x4 := -1.0;
    for i := 1 step 1 until n1 do
    begin
      x1 := (x1 + x2 + x3 - x4) * t;
      x2 := (x1 + x2 - x3 + x4) * t;
      x3 := (x1 - x2 + x3 + x4) * t;
      x4 := (-x1 + x2 + x3 + x4) * t
    end;
    pout(n1, n1, n1, x1, x2, x3, x4);

    comment module 2: array elements;
    e1[1] := 1.0; e1[2] := e1[3] := e1[4] := -1.0;
    for i := 1 step 1 until n2 do
    begin
      e1[1] := (e1[1] + e1[2] + e1[3] - e1[4]) * t;
      e1[2] := (e1[1] + e1[2] - e1[3] + e1[4]) * t;
      e1[3] := (e1[1] - e1[2] + e1[3] + e1[4]) * t;
      e1[4] := (-e1[1] + e1[2] + e1[3] + e1[4]) * t
    end;
    pout(n2, n3, n2, e1[1], e1[2], e1[3], e1[4]);

    comment module 3: array as parameter;
    for i := 1 step 1 until n3 do pa(e1);
    pout(n3, n2, n2, e1[1], e1[2], e1[3], e1[4]);

    comment module 4: conditional jumps;
    j := 1;
    for i := 1 step 1 until n4 do
    begin
      if j = 1 then j := 2 else j := 3;
      if j > 2 then j := 0 else j := 1;
      if j < 1 then j := 1 else j := 0
    end;
    pout(n4, j, j, x1, x2, x3, x4);

    comment module 6: integer arithmetic;
    j := 1; k := 2; l := 3;
    for i := 1 step 1 until n6 do
    begin
      j := j * (k - j) * (l - k);
      k := l * k - (l - j) * k;
      l := (l - k) * (k + j);
      e1[l - 1] := j + k + l;
      e1[k - 1] := j * k * l
    end;
    pout(n6, j, k, e1[1], e1[2], e1[3], e1[4]);

    comment module 7: trigonometric functions;
    x := y := 0.5;
    for i := 1 step 1 until n7 do
    begin
      x := t * arctan(t2 * sin(x) * cos(x) / (cos(x + y) + cos(x - y) - 1.0));
      y := t * arctan(t2 * sin(y) * cos(y) / (cos(x + y) + cos(x - y) - 1.0))
    end;
    pout(n7, j, k, x, x, y, y);

    comment module 8: procedure calls;
    x := y := z := 1.0;
    for i := 1 step 1 until n8 do p3(x, y, z);
    pout(n8, j, k, x, y, z, z);

    comment module 9: array references;
    j := 1; k := 2; l := 3;
    e1[1] := 1.0; e1[2] := 2.0; e1[3] := 3.0;
    for i := 1 step 1 until n9 do p0;
    pout(n9, j, k, e1[1], e1[2], e1[3], e1[4]);

    comment module 10: integer arithmetic;
    j := 2; k := 3;
    for i := 1 step 1 until n10 do
    begin
      j := j + k; k := j + k; j := k - j; k := k - j - j
    end;
    pout(n10, j, k, x1, x2, x3, x4);

    comment module 11: standard functions;
    x := 0.75;
    for i := 1 step 1 until n11 do x := sqrt(exp(ln(x) / t1));
    pout(n11, j, k, x, x, x, x)
  end
end
