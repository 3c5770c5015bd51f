begin
  comment Jensen device, nested sums, by-name controlled variables, own counters;
  integer i, j, n; real array a[1:4], b[-2:1]; integer array m[0:3, 1:3];
  real procedure sum(k, lo, hi, t); value lo, hi; integer k, lo, hi; real t;
  begin real s; s := 0; for k := lo step 1 until hi do s := s + t; sum := s end;
  integer procedure count;
  begin own integer c; c := c + 1; count := c end;
  procedure fill(v, lo, hi, e); value hi; integer v, lo, hi; integer e;
    for v := lo step 1 until hi do m[v, v - lo + 1] := e;
  n := 4;
  for i := 1 step 1 until 4 do begin a[i] := i; b[i - 3] := 2 * i - 1 end;
  outreal(1, sum(i, 1, n, a[i] * b[i - 3]));
  outreal(1, sum(i, 1, 3, sum(j, 1, i, a[i] + a[j])));
  outreal(1, sum(i, 1, count, i));
  outreal(1, sum(i, count, count + 2, count));
  outinteger(1, count);
  fill(i, 0, 2, count);
  fill(j, 1, 3, i + j);
  for i := 0 step 1 until 3 do for j := 1 step 1 until 3 do outinteger(1, m[i, j]);
  outstring(1, "\n");
  comment lower bound by name changes while looping;
  j := 0; fill(j, j, 2, 7 * j); outinteger(1, j);
  for i := 0 step 1 until 3 do for j := 1 step 1 until 3 do outinteger(1, m[i, j]);
  outstring(1, "\n")
end
