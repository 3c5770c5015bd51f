begin
   comment Run-time faults.  The procedure trigger writes "before" and runs
      the statement chosen by the first number on the input, statement k at
      line 16 + k.  Every fault must keep the output so far, report the
      message and the active activation records, and end with exit status 1;
   procedure trigger;
   begin integer k, i, j; real x;
      real array A[1:10], E[1:0], R[1:2, 1:2]; integer array M[1:3, 0:2]; Boolean array B[1:2];
      switch S := L1, L2;
      procedure one(a); array a; a[1] := 1; procedure real2(a); real array a; a[1, 1] := 1;
      procedure setn(n); integer n; n := 1; procedure setb(b); Boolean b; b := true;
      procedure copy(a); value a; real array a; ; procedure pass(p, a); procedure p; array a; p(a);
      procedure passi(p, a); procedure p; integer array a; p(a);
      procedure passb(p, a); procedure p; Boolean array a; p(a); procedure passx(p, x); procedure p; real x; p(x);
      ininteger(0, k); outstring(1, "before\n");
      if k = 0 then A[11] := 1;
      if k = 1 then M[2, -1] := 1;
      if k = 2 then E[1] := 1;
      if k = 3 then pass(one, R);
      if k = 4 then passi(real2, M);
      if k = 5 then i := 3.0#9;
      if k = 6 then i := entier(-1.0#10);
      if k = 7 then setn(1);
      if k = 8 then passx(setb, x);
      if k = 9 then i := 0 ^ 0;
      if k = 10 then i := 2 ^ (-1);
      if k = 11 then x := 0.0 ^ (-1);
      if k = 12 then x := (-8.0) ^ (1 / 3);
      if k = 13 then i := 10 ^ 10;
      if k = 14 then x := sqrt(-1);
      if k = 15 then x := ln(0);
      if k = 16 then x := exp(1000);
      if k = 17 then i := iabs(-2147483647 - 1);
      if k = 18 then outinteger(2, 1);
      if k = 19 then ininteger(1, i);
      if k = 20 then outchar(1, "abc", 4);
      if k = 21 then ininteger(0, i);
      if k = 22 then inreal(0, x);
      if k = 23 then inchar(0, "abc", i);
      if k = 24 then fault("negative balance", -2.5);
      if k = 25 then go to S[3];
      if k = 26 then inline("go_to(make_label(NULL, 0));");
      if k = 27 then begin j := 0; i := i % j end;
      if k = 28 then begin ininteger(0, j); i := -2147483647 - 1; i := i % j end;
      if k = 29 then begin real array big[1:2000000000, 1:2000000000, 1:2000000000]; end;
      if k = 30 then passb(copy, B);
      if k = 31 then inline("*(volatile int *)16 = 0;");
   L1: L2:
   end;
   trigger
end
