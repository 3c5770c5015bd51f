begin integer n, k, s, t, w, u, x, y; own integer calls; Boolean done;
  integer array a[1:10];
  procedure set(v); integer v; v := 1;
  procedure show(v); value v; integer v; outinteger(1, v);
  integer procedure sum(term, i); integer term, i;
  begin integer r, z;
    r := 0; z := z + 1;
    for i := 1 step 1 until 3 do r := r + term;
    sum := r + n
  end;
  ininteger(0, n);
  for k := 1 step 1 until n do s := s + a[k];
  for k := 1 step 1 until n do
    if k = 1 then t := k else t := t + k;
  if n > 0 then x := 1 else y := x;
  set(w); show(w); show(u); show(u);
  outinteger(1, sum(a[k], k));
  calls := calls + 1;
  if done then outinteger(1, y)
end
