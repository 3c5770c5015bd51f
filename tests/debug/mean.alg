begin
   comment the mean of the first n elements of an array, scaled;
   real procedure mean(a, n, scale);
      value n; integer n; real array a; real scale;
   begin
      integer k; real s;
      s := 0;
      for k := 1 step 1 until n do
         s := s + a[k];
      mean := s / n * scale
   end;
   real array data[1:4];
   integer i;
   real factor;
   factor := 0.5;
   for i := 1 step 1 until 4 do
      data[i] := i * i;
   outreal(1, mean(data, 4, factor));
   outreal(1, mean(data, 5, factor))
end
