begin
  comment for statements whose controlled variable is a subscripted variable or a by-name parameter;
  integer i, k, s; integer array a[1:10]; real array r[0:4];
  procedure loop(v, n, body); value n; integer v, n; integer body;
  begin integer t; t := 0; for v := 1 step 1 until n do t := t + body; outinteger(1, t) end;
  integer procedure bump; begin if a[k] = 2 & k < 4 then k := k + 1; bump := k end;
  procedure rloop(v, lo, st, hi); real v, lo, st, hi;
    for v := lo step st until hi do outreal(1, v);
  k := 1;
  loop(a[k], 3, k + a[k]);
  for i := 1 step 1 until 6 do outinteger(1, a[i]);
  outinteger(1, k);
  outstring(1, "\n");
  k := 2;
  loop(a[k], 4, a[k] * 0 + bump);
  outinteger(1, k);
  outstring(1, "\n");
  comment step and limit re-evaluated every time round;
  s := 1;
  for i := 1 step s until 20 do begin s := s + 1; outinteger(1, i) end;
  outstring(1, "\n");
  k := 10;
  for i := 1 step 1 until k do begin k := k - 1; outinteger(1, i) end;
  outinteger(1, i); outinteger(1, k);
  outstring(1, "\n");
  k := 0;
  rloop(r[k], 0, 0.25, 1);
  rloop(r[1], 1, -0.5, -1);
  outreal(1, r[1]);
  outstring(1, "\n");
  comment while element with a by-name variable and a list of elements;
  s := 0;
  for i := 3, 7, i * 2 while i < 100, -1 do s := s + i;
  outinteger(1, s); outinteger(1, i);
  outstring(1, "\n")
end
