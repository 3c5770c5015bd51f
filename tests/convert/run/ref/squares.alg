begin comment squares, their sum and a power of ten;
   integer i, s;
   real x;
   integer array a[1:10];
   procedure show(n); value n; integer n;
   begin outinteger(1, n) end;
   s := 0;
   for i := 1 step 1 until 10 do
   begin a[i] := i  *i; s := s + a[i] end;
   show(s);
   show(a[3]);
   x := 2.5#-1;
   outreal(1, x);
   outstring(1, "done\n")
end
