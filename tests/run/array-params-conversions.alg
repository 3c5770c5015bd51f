begin
  comment arrays by value and by name through several levels, with conversion and changing bounds;
  integer array ia[-1:2, 0:1]; real array ra[1:3]; Boolean array ba[0:2];
  integer i, j;
  procedure show(a, l1, u1, l2, u2); value l1, u1, l2, u2; real array a; integer l1, u1, l2, u2;
  begin integer i, j;
    for i := l1 step 1 until u1 do for j := l2 step 1 until u2 do outreal(1, a[i, j]);
    outstring(1, "|")
  end;
  procedure ishow(a, l1, u1, l2, u2); value l1, u1, l2, u2; integer array a; integer l1, u1, l2, u2;
  begin integer i, j;
    for i := l1 step 1 until u1 do for j := l2 step 1 until u2 do outinteger(1, a[i, j]);
    outstring(1, "|")
  end;
  procedure lvl1(a); value a; real array a;
  begin a[0, 0] := a[0, 0] + 0.5; lvl2(a); show(a, -1, 2, 0, 1) end;
  procedure lvl2(b); real array b;
  begin b[2, 1] := -b[2, 1]; lvl3(b) end;
  procedure lvl3(c); value c; integer array c;
  begin c[-1, 0] := 77; ishow(c, -1, 2, 0, 1) end;
  procedure scale(v, n, f); value f; real array v; integer n; real f;
  begin integer k; for k := 1 step 1 until n do v[k] := v[k] * f end;
  Boolean procedure all(b, n); value b; Boolean array b; integer n;
  begin integer k; all := true; for k := 0 step 1 until n do begin if !b[k] then all := false; b[k] := true end end;
  procedure outer(x); real array x;
  begin real array y[1:3];
    procedure inner(z); value z; real array z;
    begin scale(z, 3, 2); scale(x, 3, 10); y[1] := z[1] + x[1] end;
    inner(x); outreal(1, y[1]); outreal(1, x[1]); outreal(1, x[3])
  end;
  for i := -1 step 1 until 2 do for j := 0, 1 do ia[i, j] := i * 2 + j;
  lvl1(ia);
  ishow(ia, -1, 2, 0, 1);
  outstring(1, "\n");
  for i := 1 step 1 until 3 do ra[i] := i / 4;
  outer(ra);
  outer(ra);
  ba[0] := ba[2] := true;
  if all(ba, 2) then outstring(1, "T") else outstring(1, "F");
  ba[1] := true;
  if all(ba, 2) then outstring(1, "T") else outstring(1, "F");
  outstring(1, "\n")
end
