begin
  comment Matrix product of two 300 by 300 real matrices, then the trace;
  integer n, i, j, k;
  n := 300;
  begin
    real array a, b, c[1:n, 1:n];
    real s;
    for i := 1 step 1 until n do
      for j := 1 step 1 until n do
      begin a[i, j] := i + j; b[i, j] := i * j end;
    for i := 1 step 1 until n do
      for j := 1 step 1 until n do
      begin
        s := 0;
        for k := 1 step 1 until n do s := s + a[i, k] * b[k, j];
        c[i, j] := s
      end;
    s := 0;
    for i := 1 step 1 until n do s := s + c[i, i];
    outreal(1, s); outstring(1, "\n")
  end
end
