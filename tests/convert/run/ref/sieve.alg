begin
   comment Primes up to 30 with a sieve, operators written as words;
   integer i, j, n;
   Boolean array p[2:30];
   n := 30;
   for i := 2 step 1 until n do p[i] := true;
   for i := 2 step 1 until n do
      if p[i] then
      begin
         outinteger(1, i);
         for j := i * i step i until n do p[j] := false
      end;
   if ! (n < 2) & n != 31 | false then outstring(1, "Yes ");
   outinteger(1, 17 % 5);
   outreal(1, 2 ^ 10 / 8);
   outstring(1, "\n")
end
