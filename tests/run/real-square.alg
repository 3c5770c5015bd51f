begin
  comment Real powers of 2, which -O writes as products, beside the others;
  real x; integer i;
  x := 1.5; i := 3;
  outreal(1, x ^ 2); outreal(1, (x + 1) ^ 2); outreal(1, (-x) ^ 2); outreal(1, i ^ 2);
  outreal(1, 2 ^ 2); outreal(1, x ^ 2.0);
  x := 1#150;
  outreal(1, x ^ 2)
end
