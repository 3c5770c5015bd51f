begin
  comment Arithmetic faults.  The first number on the input chooses the
    statement to run, after "before" is written: some read their operands
    too, so that the C compiler cannot see them;
  integer k, i, j; real x, y;
  ininteger(0, k); outstring(1, "before\n"); i := 7; j := 0;
  if k = 1 then i := i % j;
  if k = 2 then i := 7 % 0;
  if k = 3 then begin i := -2147483647 - 1; j := -1; i := i % j end;
  if k = 4 then begin ininteger(0, i); ininteger(0, j); i := i % j end;
  if k = 5 then i := (-2147483647 - 1) % (-1);
  if k = 6 then begin i := 2147483647; i := i + 1 end;
  if k = 7 then begin i := -2147483647; i := i - 2 end;
  if k = 8 then begin i := 65536; i := i * i end;
  if k = 9 then begin i := -2147483647 - 1; i := -i end;
  if k = 10 then begin ininteger(0, i); ininteger(0, j); i := i * j end;
  outinteger(1, i)
end
