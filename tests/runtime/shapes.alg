begin integer i, j; real x; Boolean b;
   real array P, A[1:3, 0:2];
   integer array V[-2:2];
   switch S := L1, L2;
   real procedure sum(k, lo, hi, term); value lo, hi;
      integer k, lo, hi; real term;
   begin real s; s := 0;
      for k := lo step 1 until hi do s := s + term;
      sum := s
   end;
   procedure count(n); integer n; n := n + 1;
   real procedure total(W); value W; array W;
   begin integer m; real t; t := 0;
      for m := -2 step 1 until 2 do begin t := t + W[m]; W[m] := 0 end;
      total := t
   end;
   procedure jump(L); label L;
   begin integer array junk[1:1000]; go to L end;
   procedure tally;
   begin own integer calls; own real array hist[1:2];
      calls := calls + 1; hist[1] := hist[1] + 0.5;
      outinteger(1, calls); outreal(1, hist[1])
   end;
   for i := 1 step 1 until 3 do for j := 0 step 1 until 2 do
      A[i, j] := i + j / 10;
   x := sum(i, 1, 3, A[i, 1]); outreal(1, x);
   for i := -2 step 1 until 2 do V[i] := i * i;
   outreal(1, total(V)); outinteger(1, V[2]);
   j := 5; count(j); count(V[1]); outinteger(1, j); outinteger(1, V[1]);
   tally; tally;
   i := 0;
L1: i := i + 1;
   if i < 3 then jump(L1);
   outinteger(1, i);
   inline("print(1, 0x4, \"popped\", stack_top == dsa_0->new_top_2);");
   go to S[2];
   outstring(1, "skipped");
L2: outstring(1, "done\n");
   b := i = 3 & !(x < 0); P[3, 2] := 2 ^ 0.5;
   print(b, i, x, "text", V, P[3, 2])
end
