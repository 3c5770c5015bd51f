begin
  comment Arrays: negative bounds, bounds computed at block entry, several
    arrays sharing one bound pair list, three dimensions, an empty array,
    real subscripts rounded to the nearest integer, and arrays of a
    procedure's own size;
  integer i, j, k, n, s;
  integer array sq[-5:5];
  real array cube[1:3, -1:1, 0:2];

  integer procedure trace(m, n); value n; integer array m; integer n;
  begin
    integer k, t;
    t := 0;
    for k := 1 step 1 until n do t := t + m[k, k];
    trace := t
  end;

  procedure squares(n); value n; integer n;
  begin
    integer array w[1:n, 1:n];
    integer p, q;
    for p := 1 step 1 until n do
      for q := 1 step 1 until n do w[p, q] := p * q;
    outinteger(1, trace(w, n))
  end;

  for i := -5 step 1 until 5 do sq[i] := i * i;
  s := 0;
  for i := -5 step 1 until 5 do s := s + sq[i] * sign(i);
  outinteger(1, s);
  outinteger(1, sq[-5] + sq[5]);
  outstring(1, "\n");

  for i := 1 step 1 until 3 do
    for j := -1 step 1 until 1 do
      for k := 0 step 1 until 2 do cube[i, j, k] := 100 * i + 10 * j + k;
  outreal(1, cube[1, -1, 0]);
  outreal(1, cube[3, 1, 2]);
  outreal(1, cube[2, 0, 1]);
  outstring(1, "\n");

  n := 4;
  begin
    integer array a, b[1:n], c[n:2 * n + 1];
    integer array empty[1:n - 5];
    for i := 1 step 1 until n do begin a[i] := i; b[i] := -i end;
    for i := n step 1 until 2 * n + 1 do c[i] := a[i - n + 1 - (i - n) % 4 * 4];
    for i := 1 step 1 until n do outinteger(1, a[i] + b[i]);
    for i := n step 1 until 2 * n + 1 do outinteger(1, c[i]);
    outstring(1, "\n")
  end;

  outinteger(1, sq[2.6]);
  outinteger(1, sq[-0.5]);
  outinteger(1, sq[-2.5]);
  outinteger(1, sq[1.4999]);
  outstring(1, "\n");

  for n := 1, 3, 10 do squares(n);
  outstring(1, "\n");

  begin
    real array r[1:2.6];
    r[3] := 0.5;
    outreal(1, r[3] + r[1])
  end;
  outstring(1, "\n")
end
