begin
  comment Loops whose subscripts are checked before the loop (-O) give the
    answers of the loops that check each subscript;
  integer i, j, k, n, s;
  integer array a[1:10], b[0:3, 1:10];
  procedure fill(m, lo, hi); value lo, hi; integer lo, hi; integer array m;
  begin
    integer k;
    for k := lo step 1 until hi do m[k] := k * k
  end fill;
  fill(a, 1, 10);
  s := 0;
  for k := 1 step 1 until 10 do s := s + a[k];
  outinteger(1, s);
  comment downwards, by two, with a constant subscript;
  s := 0;
  for k := 10 step -2 until 1 do s := s + a[k] - a[3];
  outinteger(1, s);
  comment an invariant row, and no turn at all where the row is out of range;
  n := 10;
  for i := 0 step 1 until 3 do
    for k := 1 step 1 until n do b[i, k] := i * 100 + k;
  s := 0;
  i := 2;
  for k := n step -1 until 1 do s := s + b[i, k];
  outinteger(1, s);
  i := 7;
  for k := 5 step 1 until 4 do s := b[i, k];
  outinteger(1, s);
  comment a conditional statement in the loop;
  s := 0;
  for k := 1 step 1 until 10 do
    if a[k] > 20 then s := s + a[k] else s := s - 1;
  outinteger(1, s);
  comment a loop in a loop, both checked before, and a loop with a label;
  for i := 0 step 1 until 3 do
  begin
    a[i + 1] := 0;
    for k := 1 step 1 until n do a[i + 1] := a[i + 1] + b[i, k];
    s := a[i + 1]
  end;
  outinteger(1, s);
  s := 0;
  for i := 1 step 1 until 4 do
  begin
    a[i] := 0;
    for k := 1 step 1 until n do
      if k > 5 then a[i] := a[i] + b[i - 1, k] else a[i] := a[i] - k
  end;
  outinteger(1, a[1] + a[2] + a[3] + a[4]);
  for k := 1 step 1 until 4 do begin again: s := s + a[k] end;
  outinteger(1, s);
  fill(a, 1, 10);
  comment the loop assigns a subscript and its limit;
  j := 1; s := 0; n := 3;
  for k := 1 step 1 until n do begin s := s + a[j]; j := j + 3; n := 4 end;
  outinteger(1, s);
  outstring(1, "\n")
end
