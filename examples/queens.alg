begin
  comment The eight queens.

    Place eight queens on a chess board so that no two attack each other:
    no two on one row, one column or one diagonal.  The procedure try puts
    a queen in column c on each row in turn that is still free, and calls
    itself for the next column, and when it returns, the queen is taken back
    (backtracking).  A row is free when no queen stands on it nor on either
    of its two diagonals, which are numbered by r + c (from 2 to 16) and by
    r - c (from -7 to 7), hence the Boolean arrays with those bounds.

    The program counts the 92 solutions and draws the first one.  It shows
    recursion, arrays with negative bounds, a left part list that assigns
    three array elements at once, and Boolean operators (& is and, ! is
    not);
  integer solutions, r, c;
  integer array queen[1:8], first[1:8];
  Boolean array rowfree[1:8], sumfree[2:16], difffree[-7:7];

  procedure try(c); value c; integer c;
  begin
    integer r, k;
    for r := 1 step 1 until 8 do
      if rowfree[r] & sumfree[r + c] & difffree[r - c] then
      begin
        queen[c] := r;
        rowfree[r] := sumfree[r + c] := difffree[r - c] := false;
        if c < 8 then try(c + 1)
        else
        begin
          solutions := solutions + 1;
          if solutions = 1 then
            for k := 1 step 1 until 8 do first[k] := queen[k]
        end;
        rowfree[r] := sumfree[r + c] := difffree[r - c] := true
      end
  end try;

  for r := 1 step 1 until 8 do rowfree[r] := true;
  for r := 2 step 1 until 16 do sumfree[r] := true;
  for r := -7 step 1 until 7 do difffree[r] := true;
  solutions := 0;
  try(1);

  outinteger(1, solutions);
  outstring(1, "solutions.  The first:\n");
  for r := 8 step -1 until 1 do
  begin
    for c := 1 step 1 until 8 do
      if first[c] = r then outstring(1, " Q") else outstring(1, " .");
    outstring(1, "\n")
  end
end
