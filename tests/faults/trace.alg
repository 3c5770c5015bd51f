begin
   comment Faults at known lines.  The first number on the input chooses
      the statement (k), the second is its operand (n);
   integer k, n, i, j; real x, y;
   integer array a[1:3];
   real procedure quot(p, q); value p, q; real p, q;
   begin real r;
      r := p / q;
      quot := r
   end;
   integer procedure square(m); value m; integer m;
      square := m * m;
   real procedure next(v); real v;
   begin
      next := v + 1
   end;
   integer procedure down(m); value m; integer m; down := down(m + 1) + 1;
   procedure store(m); value m; integer m;
   begin
      a[m] := m
   end;
   ininteger(0, k); ininteger(0, n);
   outstring(1, "before\n");
   x := 1; y := n; i := n;
   if k = 1 then begin
      for j := 1 step 1 until n do
         x := x * 10
   end;
   if k = 2 then x := quot(1, n);
   if k = 3 then begin
      for j := 1 step 1 until 3 do
         x := y / y
   end;
   if k = 4 then i := square(n);
   if k = 5 then i := n % (n - n);
   if k = 6 then store(n);
   if k = 7 then x := next(1 / (n - n));
   if k = 8 then i := down(n);
   if k = 9 then x := sqrt(-n);
   if k = 10 then i := n + 2147483647;
   if k = 11 then a[n] := 1;
   if k = 12 then for j := 1 step 1 until 2 do
      i := i * n;
   outreal(1, x); outinteger(1, i)
end
