begin comment Step-until elements at the ends of the range of integers: the
    end test and the increment after the last element never overflow;
  integer i, n, m; real x;
  integer procedure big; big := 2147483640;
  procedure count(k); integer k;
  begin n := 0; for k := maxint - 1 step 1 until maxint do n := n + 1 end;
  comment a difference beyond the range of integers: runs, not 0 times;
  n := 0;
  for i := -10 step 1 until 2147483640 do begin n := n + 1; if n = 3 then goto out end;
out: outinteger(1, n);
  comment up to maxint and down to -maxint, then stop;
  n := 0; for i := maxint - 2 step 1 until maxint do n := n + 1; outinteger(1, n);
  n := 0; for i := -maxint + 2 step -1 until -maxint do n := n + 1; outinteger(1, n);
  n := 0; for i := -maxint step -1 until -maxint do n := n + 1; outinteger(1, n);
  n := 0; for i := maxint - 10 step 3 until big do n := n + 1; outinteger(1, n);
  n := 0; for i := 0 step maxint until maxint do n := n + 1; outinteger(1, n);
  n := 0; for i := maxint step -maxint until -maxint do n := n + 1; outinteger(1, n);
  comment a real step for an integer variable;
  n := 0; for i := maxint - 5 step 2.5 until maxint do n := n + 1; outinteger(1, n);
  comment by name;
  count(m); outinteger(1, n);
  comment step zero runs forever, as before;
  n := 0;
  for i := 1 step 0 until 5 do begin n := n + 1; if n = 10 then goto zero end;
zero: outinteger(1, n);
  m := 0; for i := 1 step 1 until 3, 7 do m := m + i; outinteger(1, m);
  n := 0; for x := 1 step 0.5 until 3 do n := n + 1; outinteger(1, n);
  n := 0; for x := 3 step -0.5 until 1 do n := n + 1; outinteger(1, n)
end
