begin
  comment Arrays called by value are copies: changes inside the procedure do
    not reach the caller, and an array of the other arithmetic type is
    converted on the way in.  Arrays called by name are shared;
  integer i, j;
  integer array a[1:5];
  real array r[-1:1], m[1:2, 1:3];

  integer procedure sumandclear(v, lo, hi); value v, lo, hi;
    integer array v; integer lo, hi;
  begin
    integer k, s;
    s := 0;
    for k := lo step 1 until hi do
    begin s := s + v[k]; v[k] := 0 end;
    sumandclear := s
  end;

  procedure clear(v, lo, hi); value lo, hi; integer array v; integer lo, hi;
  begin
    integer k;
    for k := lo step 1 until hi do v[k] := 0
  end;

  real procedure mean(v, n); value v, n; real array v; integer n;
  begin
    integer k; real s;
    s := 0;
    for k := 1 step 1 until n do s := s + v[k];
    v[1] := 1000;
    mean := s / n
  end;

  procedure rounded(v); value v; integer array v;
  begin
    integer k;
    for k := -1 step 1 until 1 do outinteger(1, v[k])
  end;

  real procedure total(x); value x; real array x;
  begin
    integer p, q; real s;
    s := 0;
    for p := 1, 2 do
      for q := 1, 2, 3 do
      begin s := s + x[p, q]; x[p, q] := -1 end;
    total := s
  end;

  for i := 1 step 1 until 5 do a[i] := i * i;
  outinteger(1, sumandclear(a, 1, 5));
  for i := 1 step 1 until 5 do outinteger(1, a[i]);
  outstring(1, "\n");
  outreal(1, mean(a, 4));
  outinteger(1, a[1]);
  outstring(1, "\n");
  r[-1] := 1.5; r[0] := 2.5; r[1] := -1.5;
  rounded(r);
  for i := -1 step 1 until 1 do outreal(1, r[i]);
  outstring(1, "\n");
  for i := 1, 2 do for j := 1, 2, 3 do m[i, j] := i + j / 4;
  outreal(1, total(m));
  outreal(1, m[2, 3]);
  outstring(1, "\n");
  clear(a, 2, 4);
  for i := 1 step 1 until 5 do outinteger(1, a[i]);
  outstring(1, "\n")
end
