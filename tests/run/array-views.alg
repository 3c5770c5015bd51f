begin
  comment Arrays of one to three dimensions reached through views: in the
    procedure that declares them, from a thunk, from an inner procedure,
    from a for list of several elements, and a subscript out of bounds;
  integer i, j, k, n;
  n := 3;
  begin
    real array r[1:n];
    integer array m[0:n, -1:1];
    Boolean array b[1:2, 1:2, 1:2];
    integer procedure total(x); integer x;
    begin integer s; s := 0; for i := 0 step 1 until n do s := s + x; total := s end;
    procedure fill; for i := 1 step 1 until n do r[i] := i / 2;
    fill;
    for i := 0 step 1 until n do
      for j := -1 step 1 until 1 do m[i, j] := 10 * i + j;
    for i := 1, 2 do for j := 1, 2 do for k := 1 step 1 until 2 do
      b[i, j, k] := i + j + k > 4;
    outreal(1, r[1] + r[n]);
    outinteger(1, total(m[i, 1]));
    k := 0;
    for i := 1 step 1 until 2 do for j := 1 step 1 until 2 do
      if b[i, j, 2] then k := k + 1;
    outinteger(1, k);
    outinteger(1, m[n, 2])
  end
end
