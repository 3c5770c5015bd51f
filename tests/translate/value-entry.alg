begin
  comment With -O: the value entry of a procedure with parameters by value,
    called with plain actuals, and with an actual that calls;
  integer k;
  real procedure scale(u, n); value u, n; real u; integer n;
    scale := u * n;
  k := 2;
  k := scale(k + 1, -3) + scale(1.5,
    k * k);
  k := scale(scale(1, 2), k)
end
