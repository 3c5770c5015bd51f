begin
  comment Jensen's device: the summation index and the summand are passed
    by name, so the summand is evaluated afresh for every value of the index;
  integer i, j;
  real array a, b[1:5];
  integer array m[1:3, 1:3];

  real procedure sum(i, lo, hi, term);
    value lo, hi; integer i, lo, hi; real term;
  begin
    real s;
    s := 0;
    for i := lo step 1 until hi do s := s + term;
    sum := s
  end;

  for i := 1 step 1 until 5 do
  begin a[i] := i; b[i] := 1 / i end;
  for i := 1 step 1 until 3 do
    for j := 1 step 1 until 3 do m[i, j] := 10 * i + j;

  outreal(1, sum(i, 1, 100, i));
  outreal(1, sum(i, 1, 10, i * i));
  outreal(1, sum(i, 1, 10, 1 / i));
  outreal(1, sum(i, 1, 5, a[i] * b[i]));
  outreal(1, sum(i, 1, 5, a[6 - i] * a[i]));
  comment a sum of sums: the inner call is itself the summand;
  outreal(1, sum(i, 1, 3, sum(j, 1, 3, m[i, j])));
  outstring(1, "\n")
end
