begin
  comment Two sorting procedures in the manner of the published algorithms
    of the time: Shellsort, with its exit from the inner loop by a jump to
    a label in front of an end, and a bubble sort that stops after the
    first pass without exchanges;
  integer i, n, seed;
  real array a, b[1:16];

  procedure Shellsort(a, n); value n; real array a; integer n;
  begin integer i, j, k, m; real w;
    for i := 1 step i until n do m := 2 * i - 1;
    for m := m % 2 while m != 0 do
    begin k := n - m;
      for j := 1 step 1 until k do
      begin for i := j step -m until 1 do
        begin if a[i + m] >= a[i] then go to L;
          w := a[i]; a[i] := a[i + m]; a[i + m] := w
        end i;
      L: end j
    end m
  end Shellsort;

  procedure Bubblesort(a, n); value n; real array a; integer n;
  begin integer i; real w; Boolean swapped;
  again:
    swapped := false;
    for i := 1 step 1 until n - 1 do
      if a[i] > a[i + 1] then
      begin w := a[i]; a[i] := a[i + 1]; a[i + 1] := w; swapped := true end;
    n := n - 1;
    if swapped then go to again
  end Bubblesort;

  n := 16; seed := 1;
  for i := 1 step 1 until n do
  begin
    seed := seed * 75 - seed * 75 % 65537 * 65537;
    a[i] := b[i] := (seed % 655 - 50) / 4
  end;
  for i := 1 step 1 until n do outreal(1, a[i]);
  outstring(1, "\n");
  Shellsort(a, n);
  for i := 1 step 1 until n do outreal(1, a[i]);
  outstring(1, "\n");
  Bubblesort(b, n);
  for i := 1 step 1 until n do outreal(1, b[i]);
  outstring(1, "\n")
end
