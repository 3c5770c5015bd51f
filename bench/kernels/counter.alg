begin
  comment A counter of the program updated from a procedure nested in
    another: fifty million updates;
  integer count, rep;
  procedure outer(n); value n; integer n;
  begin
    integer j;
    procedure inner(m); value m; integer m;
      count := count + (m - m % 7 * 7);
    for j := 1 step 1 until n do inner(j)
  end;
  count := 0;
  for rep := 1 step 1 until 50 do outer(1000000);
  outinteger(1, count); outstring(1, "\n")
end
