begin comment Absmax, the example of a procedure declaration in section
      5.4.2 of the Revised Report, applied to a small matrix;
   procedure Absmax(a) Size:(n, m) Result:(y) Subscripts:(i, k);
      comment The absolute greatest element of the matrix a, of size n by m
      is transferred to y, and the subscripts of this element to i and k;
      array a; integer n, m, i, k; real y;
   begin integer p, q;
      y := 0; i := k := 1;
      for p := 1 step 1 until n do
      for q := 1 step 1 until m do
         if abs(a[p, q]) > y then
            begin y := abs(a[p, q]); i := p; k := q end
   end Absmax;

   real array matrix[1 : 3, 1 : 4];
   integer row, column, ste p size;
   real biggest;
   ste p size := 1;
   for row := 1 step ste p size until 3 do
      for column := 1 step 1 until 4 do
         matrix[row, column] := (row * 10 + column) * (if row = column then 1 else 0.5);
   matrix[2, 4] := -7.5#1;
   Absmax(matrix, 3, 4, biggest, row, column);
   outstring(1, "largest ‘absolute’ value: ");
   outreal(1, biggest);
   outstring(1, "at ");
   outinteger(1, row); outinteger(1, column);
   outstring(1, "\n")
end
