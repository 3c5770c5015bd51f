begin comment the reference representation;
  integer i; real x; Boolean b; own integer array a[1:10];
  procedure p(n); value n; integer n; go to L;
  x := 1.5#-3 + .5; b := true & !false;
  if x <= 2 then i := 7 % 2 else goto L;
  L: outstring(1, "it's \"so\"\n");
  xbegin := Begin; End := 2;
  for i := 1 step 1 until 10 do a[i] := 0;
  comment over
    two lines; x := "open
  y := 1
end of the loop; end
