begin
  comment The example procedures of the Revised Report on Algol 60, written
    with its parameter delimiters such as ) Order:( in place of commas, and
    put to work on a small matrix.  Innerproduct uses Jensen's device for
    a matrix product;
  integer i, j, p;
  real s, y;
  real array a, c[1:3, 1:3], b[1:3];

  procedure Spur(a) Order:(n) Result:(s); value n;
    array a; integer n; real s;
  begin integer k;
    s := 0;
    for k := 1 step 1 until n do s := s + a[k, k]
  end Spur;

  procedure Transpose(a) Order:(n); value n;
    array a; integer n;
  begin real w; integer i, k;
    for i := 1 step 1 until n do
      for k := 1 + i step 1 until n do
      begin w := a[i, k]; a[i, k] := a[k, i]; a[k, i] := w end
  end Transpose;

  integer procedure Step(u); real u;
    Step := if 0 <= u & u <= 1 then 1 else 0;

  procedure Absmax(a) Size:(n, m) Result:(y) Subscripts:(i, k);
    comment The absolute greatest element of the matrix a, of size n by m,
      is transferred to y, and the subscripts of this element to i and k;
    array a; integer n, m, i, k; real y;
  begin integer p, q;
    y := 0;
    for p := 1 step 1 until n do
      for q := 1 step 1 until m do
        if abs(a[p, q]) > y then begin y := abs(a[p, q]); i := p; k := q end
  end Absmax;

  procedure Innerproduct(a, b) Order:(k, p) Result:(y); value k;
    integer k, p; real y, a, b;
  begin real s;
    s := 0;
    for p := 1 step 1 until k do s := s + a * b;
    y := s
  end Innerproduct;

  for i := 1 step 1 until 3 do
  begin
    b[i] := i;
    for j := 1 step 1 until 3 do a[i, j] := (i - 2) * 5 - j * j
  end;
  Spur(a) Order:(3) Result:(s);
  outreal(1, s);
  Absmax(a) Size:(3, 3) Result:(y) Subscripts:(i, j);
  outreal(1, y); outinteger(1, i); outinteger(1, j);
  Transpose(a) Order:(3);
  outreal(1, a[1, 3]); outreal(1, a[3, 1]);
  Absmax(a) Size:(3, 3) Result:(y) Subscripts:(i, j);
  outreal(1, y); outinteger(1, i); outinteger(1, j);
  outstring(1, "\n");
  for j := -1, 0, 1, 2, 3 do outinteger(1, Step(j / 2));
  Innerproduct(b[p], b[p]) Order:(3, p) Result:(y);
  outreal(1, y);
  outstring(1, "\n");
  for i := 1 step 1 until 3 do
  begin
    for j := 1 step 1 until 3 do
    begin
      Innerproduct(a[i, p], a[p, j]) Order:(3, p) Result:(c[i, j]);
      outreal(1, c[i, j])
    end;
    outstring(1, "\n")
  end
end
