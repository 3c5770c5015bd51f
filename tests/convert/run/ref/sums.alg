begin comment Sums by Jensen's device: the term is a parameter called by
      name, evaluated anew for each value of the controlled variable;
   real procedure Sum(i, lo, hi, term); value lo, hi;
      integer i, lo, hi; real term;
   begin real s;
      s := 0;
      for i := lo step 1 until hi do s := s + term;
      Sum := s
   end Sum;
   integer procedure Count(i, lo, hi, cond); value lo, hi;
      integer i, lo, hi; Boolean cond;
   begin integer n;
      n := 0;
      for i := lo step 1 until hi do if cond then n := n + 1;
      Count := n
   end Count;
   integer k, j;
   outreal(1, Sum(k, 1, 10, k ^ 2));
   outreal(1, Sum(k, 1, 4, 1 / k));
   outreal(1, Sum(k, 1, 3, Sum(j, 1, k, k * j)));
   outreal(1, Sum(k, 1, 3, 2.5#2 * k));
   outinteger(1, Count(k, 1, 6, k > 2 -> k < 5));
   outinteger(1, Count(k, 1, 6, (k % 2 * 2 = k) == k > 3));
   outinteger(1, Count(k, 1, 6, ! (k = 2 | k = 5) & k != 6));
   outinteger(1, Count(k, 1, 20, Count(j, 1, k, k % j * j = k) = 2));
   outstring(1, "\n")
end
