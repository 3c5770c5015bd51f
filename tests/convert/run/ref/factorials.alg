begin
   comment factorials, a jump back and two kinds of for list;
   integer procedure fact(n); value n; integer n;
      fact := if n < 2 then 1 else n * fact(n - 1);
   integer k;
   Boolean done;
   k := 0; done := false;
loop:
   k := k + 1;
   outinteger(1, fact(k));
   if k < 6 then  go to loop;
   for k := 1 step 1 until 3 do outinteger(1, k * k);
   k := 1;
   for k := k * 2 while k < 50 do outinteger(1, k);
   outstring(1, "\n")
end
