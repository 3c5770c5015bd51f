begin
  comment conditional statements whose branches are blocks with declarations;
  integer n, i, r;
  integer procedure f(n); value n; integer n;
  begin
    if n < 3 then begin integer array a[1:n + 1]; integer k;
      for k := 1 step 1 until n + 1 do a[k] := k * k;
      f := a[n + 1]
    end
    else if n < 6 then begin real x; integer array b[n:2 * n];
      x := n / 2; b[2 * n] := entier(x); f := b[2 * n] + b[n]
    end
    else begin Boolean q; integer procedure g(m); value m; integer m; g := m + n;
      q := n % 2 = 0;
      f := if q then g(1) else g(-1)
    end
  end;
  for n := 0 step 1 until 8 do outinteger(1, f(n));
  outstring(1, "\n");
  r := 0;
  for i := 1 step 1 until 5 do
    if i % 2 = 1 then begin own integer odd; odd := odd + i; r := r + odd end
    else begin own integer ev; integer tmp; ev := ev - 1; tmp := ev * 100; r := r + tmp end;
  outinteger(1, r);
  for i := 1 step 1 until 3 do begin
    if i = 2 then begin integer i; i := 99; outinteger(1, i) end else outinteger(1, i)
  end;
  outstring(1, "\n")
end
