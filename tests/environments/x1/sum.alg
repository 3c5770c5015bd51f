begin
  comment SUM is Jensen's device: its term is evaluated anew for every value
    of the controlled variable, which is left at max(a, b + 1).  EVEN is
    (-1) to the power n.  Without a last NLCR the output has no line end;
  integer i, j, k;
  real array a[1:4];
  print(SUM(i, 1, 10, SUM(j, 1, 10, i + j))); NLCR;
  print(SUM(i, 1, 10, i)); SPACE(1); print(i); NLCR;
  print(SUM(i, 5, 3, i)); SPACE(1); print(i); NLCR;
  print(SUM(i, 3, 3, i * i)); SPACE(1); print(i); NLCR;
  for k := 1 step 1 until 4 do a[k] := k / 4;
  print(SUM(k, 1, 4, a[k])); SPACE(1); print(SUM(i, 1, 2, 1) / 4); NLCR;
  print(SUM(i, 1, 4, 1 / i)); FIXT(1, 6, SUM(i, 1, 4, 1 / i)); NLCR;
  print(EVEN(0), EVEN(1), EVEN(-0), EVEN(-1)); SPACE(1);
  print(EVEN(-2), EVEN(-33), EVEN(1000001))
end
