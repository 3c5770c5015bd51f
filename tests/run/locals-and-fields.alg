begin
  comment Simple variables that one function or several reach: C locals,
    fields reached from thunks, inner procedures, switches and for lists
    of several elements, jumps back into the procedure, and the order of
    subscripts in multiple assignments;
  integer i, j, n, s;
  real x;
  integer array a[1:5];
  switch w := l1, l2;
  integer procedure f(k); value k; integer k;
  begin
    integer t;
    procedure bump; t := t + k;
    t := 0;
    bump; bump;
    f := if k > 0 then t + f(k - 1) else t
  end;
  integer procedure g(m); value m; integer m;
  begin
    integer r;
    r := m;
    if m > 3 then go to out;
    r := r * 10;
  out:
    g := r + 1
  end;
  real procedure sum(v, lo, hi, term); value lo, hi; integer v, lo, hi; real term;
  begin
    real acc;
    acc := 0;
    for v := lo step 1 until hi do acc := acc + term;
    sum := acc
  end;
  s := 0;
  for i := 1, 2, 3 step 1 until 5, 10 do s := s + i;
  outinteger(1, s);
  s := 0;
  for i := 10 step -3 until 1 do s := s * 10 + i;
  outinteger(1, s);
  x := 0;
  for x := 0.5 step 0.25 until 1.5 do s := s + 1;
  outinteger(1, s);
  outinteger(1, f(3));
  outinteger(1, g(2));
  outinteger(1, g(5));
  outreal(1, sum(j, 1, 4, j * j));
  i := 1;
  for j := 1 step 1 until 5 do a[j] := 0;
  a[i] := i := 3;
  outinteger(1, a[1]); outinteger(1, a[3]); outinteger(1, i);
  n := 2;
  go to w[n];
l1: outstring(1, "wrong");
l2: n := 0;
  for i := 1 step 1 until 100 do begin
    n := n + i;
    if n > 20 then go to done
  end;
done:
  outinteger(1, n); outinteger(1, i);
  outstring(1, "\n")
end
