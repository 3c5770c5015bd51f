begin
  comment Quicksort of a million pseudo-random integers (Hoare's partition,
    Lehmer's generator x := 16807 x mod (2^31 - 1) in exact real arithmetic);
  integer n, i, bad;
  real s;
  n := 1000000;
  begin
    integer array a[1:n];

    procedure sort(a, lo, hi); value lo, hi; integer lo, hi; integer array a;
    begin
      integer i, j, p, t;
      if lo < hi then
      begin
        i := lo; j := hi; p := a[(lo + hi) % 2];
      up:
        if a[i] < p then begin i := i + 1; go to up end;
      down:
        if a[j] > p then begin j := j - 1; go to down end;
        if i <= j then
        begin
          t := a[i]; a[i] := a[j]; a[j] := t;
          i := i + 1; j := j - 1
        end;
        if i <= j then go to up;
        sort(a, lo, j);
        sort(a, i, hi)
      end
    end sort;

    s := 1;
    for i := 1 step 1 until n do
    begin
      s := 16807 * s;
      s := s - 2147483647.0 * entier(s / 2147483647.0);
      a[i] := entier(s)
    end;
    sort(a, 1, n);
    bad := 0;
    for i := 2 step 1 until n do
      if a[i - 1] > a[i] then bad := bad + 1;
    outinteger(1, bad); outinteger(1, a[1]); outinteger(1, a[n % 2]);
    outinteger(1, a[n]); outstring(1, "\n")
  end
end
