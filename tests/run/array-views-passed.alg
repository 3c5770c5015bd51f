begin
  comment Arrays passed by name and by value are reached through views: the
    elements, a copy made for a value array, and an array of the wrong
    number of dimensions, which fails at its first subscript;
  real array a[1:3];
  integer array m[1:2, 1:2];
  real procedure sum(v, n); value n; integer n; real array v;
  begin
    integer i; real s;
    s := 0;
    for i := 1 step 1 until n do s := s + v[i];
    sum := s
  end;
  procedure twice(v); value v; integer array v;
  begin
    v[1, 1] := 2 * v[1, 1];
    outinteger(1, v[1, 1])
  end;
  procedure use(p, flag); value flag; Boolean flag; array p;
    if flag then outreal(1, p[1]);
  procedure pass(q, flag); value flag; Boolean flag; array q;
    use(q, flag);
  array r[1:2, 1:2];
  a[1] := 1; a[2] := 2; a[3] := 3.5;
  m[1, 1] := 7;
  outreal(1, sum(a, 3));
  twice(m);
  outinteger(1, m[1, 1]);
  r[1, 1] := 5;
  pass(r, false);
  pass(r, true)
end
