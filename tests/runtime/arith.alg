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
  if k = 11 then x := 1 / 0;
  if k = 12 then begin x := 1; y := 0; x := x / y end;
  if k = 13 then begin x := 0; x := x / x end;
  if k = 14 then i := i / j;
  if k = 15 then begin x := 1.0#300; x := x * x end;
  if k = 16 then begin inreal(0, x); inreal(0, y); x := x * y end;
  if k = 17 then x := maxreal + maxreal;
  if k = 18 then x := 10.0 ^ 400;
  if k = 19 then x := 10.0 ^ 400.5;
  if k = 20 then x := 0.1 ^ (-400);
  if k = 21 then inreal(0, x);
  if k = 22 then begin inreal(0, x); outreal(1, x); outreal(1, maxreal); outreal(1, -maxreal);
    outreal(1, minreal); outreal(1, 0.1 ^ 400); outreal(1, 10 ^ (-400.0)); outreal(1, (-10.0) ^ (-401))
  end;
  outinteger(1, i)
end
