begin
  comment The product of two n by n real matrices by a procedure that
    takes them as array parameters, twice, n read from the input;
  integer n, i, j;
  ininteger(0, n);
  begin
    real array a, b, c[1:n, 1:n];
    real s;
    procedure mul(x, y, z, n); value n; real array x, y, z; integer n;
    begin
      integer i, j, k;
      real s;
      for i := 1 step 1 until n do
        for j := 1 step 1 until n do
        begin
          s := 0;
          for k := 1 step 1 until n do s := s + x[i, k] * y[k, j];
          z[i, j] := s
        end
    end mul;
    for i := 1 step 1 until n do
      for j := 1 step 1 until n do
      begin
        a[i, j] := (i - j) / n;
        b[i, j] := (i + j) / n
      end;
    mul(a, b, c, n);
    mul(c, b, a, n);
    s := 0;
    for i := 1 step 1 until n do s := s + a[i, i] + a[i, n + 1 - i];
    outreal(1, s); outstring(1, "\n")
  end
end
