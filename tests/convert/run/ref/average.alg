begin real procedure avg(a, n); value n; integer n; real array a;
   begin integer k; real s;
      s := 0;
      for k := 1 step 1 until n do s := s + a[k];
      avg := s  /n
   end;
   real array v[1:4];
   integer i;
   comment the values 1.5, 2.5, 3'2 and 4'-1;
   v[1] := 1.5; v[2] := 2.5; v[3] := 3#2; v[4] := 4#-1;
   outreal(1, avg(v, 4));
   i := 0;
again
   :i := i + 1;
   if i < 3 then  go to again;
   outinteger(1, i);
   outstring(1, "\n")
end
