begin
  comment Prime factorisation by trial division, with the divisor tested
    against the quotient so that no product can overflow, and a perfect
    number search that sums the divisors found the same way;
  integer i, n;

  procedure factorise(n); value n; integer n;
  begin integer d;
    outinteger(1, n); outstring(1, "= ");
    d := 2;
  try:
    if d <= n % d then
    begin
      if n - n % d * d = 0 then
      begin outinteger(1, d); n := n % d end
      else d := if d = 2 then 3 else d + 2;
      go to try
    end;
    if n > 1 then outinteger(1, n);
    outstring(1, "\n")
  end factorise;

  integer procedure divisorsum(n); value n; integer n;
  begin integer d, s;
    s := 1;
    for d := 2 step 1 until n do
    begin
      if d > n % d then go to done;
      if n - n % d * d = 0 then
        s := s + d + (if d = n % d then 0 else n % d)
    end;
  done:
    divisorsum := s
  end divisorsum;

  for n := 360, 97, 1001, 65536, 999999, 2147483646, 2147483647 do factorise(n);
  for n := 2 step 1 until 10000 do
    if divisorsum(n) = n then outinteger(1, n);
  outstring(1, "\n")
end
