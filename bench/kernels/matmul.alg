begin
  comment Product of two n by n real matrices, n is read from the input;
  integer n, i, j, k;
  ininteger(0, n);
  begin
    real array a, b, c[1:n, 1:n];
    real s;
    for i := 1 step 1 until n do
      for j := 1 step 1 until n do
      begin
        a[i, j] := (i - j) / n;
        b[i, j] := (i + j) / n
      end;
    for i := 1 step 1 until n do
      for j := 1 step 1 until n do
      begin
        s := 0;
        for k := 1 step 1 until n do s := s + a[i, k] * b[k, j];
        c[i, j] := s
      end;
    s := 0;
    for i := 1 step 1 until n do s := s + c[i, i] + c[i, n + 1 - i];
    outreal(1, s); outstring(1, "\n")
  end
end
