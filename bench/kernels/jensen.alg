begin
  comment Jensen's device: ten million sums of a parameter called by name;
  integer i, rep;
  real r;
  real procedure sum(k, lo, hi, t); value lo, hi; integer k, lo, hi; real t;
  begin
    real s;
    s := 0;
    for k := lo step 1 until hi do s := s + t;
    sum := s
  end sum;
  r := 0;
  for rep := 1 step 1 until 10 do r := r + sum(i, 1, 1000000, 1 / i);
  outreal(1, r); outstring(1, "\n")
end
