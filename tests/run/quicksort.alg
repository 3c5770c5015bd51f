begin
  comment Quicksort of an integer array filled by a linear congruential
    generator, then of a real array with equal keys;
  integer i, seed;
  integer array a[1:20];
  real array r[0:9];

  integer procedure random;
  begin
    seed := (seed * 1103 + 12345) - (seed * 1103 + 12345) % 65536 * 65536;
    random := seed % 64
  end;

  procedure quicksort(a, lo, hi); value lo, hi; integer array a; integer lo, hi;
  begin
    integer i, j, pivot, t;
    if lo < hi then
    begin
      pivot := a[(lo + hi) % 2];
      i := lo; j := hi;
    loop:
      for i := i while a[i] < pivot do i := i + 1;
      for j := j while a[j] > pivot do j := j - 1;
      if i <= j then
      begin
        t := a[i]; a[i] := a[j]; a[j] := t;
        i := i + 1; j := j - 1
      end;
      if i <= j then go to loop;
      quicksort(a, lo, j);
      quicksort(a, i, hi)
    end
  end quicksort;

  procedure rsort(a, lo, hi); value lo, hi; real array a; integer lo, hi;
  begin
    integer i, j; real pivot, t;
    if lo < hi then
    begin
      pivot := a[(lo + hi) % 2];
      i := lo; j := hi;
      for i := i while i <= j do
      begin
        for i := i while a[i] < pivot do i := i + 1;
        for j := j while a[j] > pivot do j := j - 1;
        if i <= j then
        begin
          t := a[i]; a[i] := a[j]; a[j] := t;
          i := i + 1; j := j - 1
        end
      end;
      rsort(a, lo, j);
      rsort(a, i, hi)
    end
  end rsort;

  seed := 7;
  for i := 1 step 1 until 20 do a[i] := random;
  for i := 1 step 1 until 20 do outinteger(1, a[i]);
  outstring(1, "\n");
  quicksort(a, 1, 20);
  for i := 1 step 1 until 20 do outinteger(1, a[i]);
  outstring(1, "\n");

  for i := 0 step 1 until 9 do r[i] := (i * 7 - i % 3 * 21) / 4;
  for i := 0 step 1 until 9 do outreal(1, r[i]);
  outstring(1, "\n");
  rsort(r, 0, 9);
  for i := 0 step 1 until 9 do outreal(1, r[i]);
  outstring(1, "\n")
end
