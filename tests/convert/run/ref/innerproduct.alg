begin comment Innerproduct, from section 5.4.2 of the Revised Report, with
      Jensen's device: the second actual parameter of each call is an
      expression in the controlled variable;
   procedure Innerproduct(a, b) Order:(k, p) Result:(y); value k;
      integer k, p; real y, a, b;
   begin real s;
      s := 0;
      for p := 1 step 1 until k do s := s + a * b;
      y := s
   end Innerproduct;

   real array A[1 : 5], B[1 : 5], M[1 : 3, 1 : 3];
   integer t, j;
   real r;
   for t := 1 step 1 until 5 do
      begin A[t] := t; B[t] := 6 - t end;
   Innerproduct(A[t], B[t], 5, t, r);
   outreal(1, r);
   comment the sum of the squares of 1, 2, 3, 4: a with itself;
   Innerproduct(A[t], A[t], 4, t, r);
   outreal(1, r);
   comment the diagonal of a matrix times a row of it;
   for t := 1 step 1 until 3 do
      for j := 1 step 1 until 3 do M[t, j] := t ^ 2 + j;
   Innerproduct(M[t, t], M[1, t], 3, t, r);
   outreal(1, r);
   outstring(1, "\n")
end
