begin
  comment A sum by halves, with the index and the term called by name and
    passed on at every level: the sum of 1 / i for i from 1 to a million,
    ten times;
  integer i, rep;
  real r;
  real procedure sum(k, lo, hi, t); value lo, hi; integer k, lo, hi; real t;
    if lo = hi then begin k := lo; sum := t end
    else sum := sum(k, lo, (lo + hi) % 2, t) + sum(k, (lo + hi) % 2 + 1, hi, t);
  r := 0;
  for rep := 1 step 1 until 10 do r := r + sum(i, 1, 1000000, 1 / i);
  outreal(1, r); outstring(1, "\n")
end
