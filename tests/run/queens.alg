begin
  comment The eight queens problem by backtracking: counts all solutions and
    keeps the first one found.  The diagonals are Boolean arrays, one of
    them with negative subscripts;
  integer count, k;
  integer array row, first[1:8];
  Boolean array rowfree[1:8], up[2:16], down[-7:7];

  procedure place(c); value c; integer c;
  begin
    integer r;
    for r := 1 step 1 until 8 do
      if rowfree[r] & up[r + c] & down[r - c] then
      begin
        row[c] := r;
        rowfree[r] := up[r + c] := down[r - c] := false;
        if c = 8 then
        begin
          count := count + 1;
          if count = 1 then
            for k := 1 step 1 until 8 do first[k] := row[k]
        end
        else place(c + 1);
        rowfree[r] := up[r + c] := down[r - c] := true
      end
  end place;

  for k := 1 step 1 until 8 do rowfree[k] := true;
  for k := 2 step 1 until 16 do up[k] := true;
  for k := -7 step 1 until 7 do down[k] := true;
  count := 0;
  place(1);
  outinteger(1, count);
  outstring(1, "solutions, the first: ");
  for k := 1 step 1 until 8 do outinteger(1, first[k]);
  outstring(1, "\n")
end
