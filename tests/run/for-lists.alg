begin
  comment Every kind of for list element: arithmetic lists, step-until
    counting up and down, real steps, while elements, mixed lists, a limit
    that is evaluated anew before every execution, empty loops, and
    controlled variables that are parameters called by name;
  integer i, n;
  real x;

  procedure upto(v, lim, show); value lim; integer v, lim, show;
    for v := 1 step 1 until lim do outinteger(1, show);

  procedure realsteps(v); real v;
    for v := 0.5 step 0.5 until 2 do outreal(1, v);

  for i := 1, 2, 3, 5, 8 do outinteger(1, i);
  outstring(1, "\n");
  for i := 10 step -3 until 0 do outinteger(1, i);
  outstring(1, "\n");
  for i := 1 step 1 until 0 do outstring(1, "never ");
  for i := 0 step -1 until 1 do outstring(1, "never ");
  for x := 0 step 0.25 until 1 do outreal(1, x);
  outstring(1, "\n");
  for x := 1 step -0.5 until -1 do outreal(1, x);
  outstring(1, "\n");
  for x := 1 step 1 until 3.5 do outreal(1, x);
  outstring(1, "\n");
  i := 1;
  for i := i * 2 while i < 100 do outinteger(1, i);
  outstring(1, "\n");
  for i := 1, 2, 5 step 5 until 20, i + 100 while i < 130, 999 do
    outinteger(1, i);
  outstring(1, "\n");
  n := 5;
  for i := 1 step 1 until n do
  begin outinteger(1, i); n := n - 1 end;
  outstring(1, "\n");
  for i := 1 step 1 until 3 do
  begin
    n := 0;
    for n := n + 1 while n <= i do outinteger(1, 10 * i + n)
  end;
  outstring(1, "\n");
  upto(n, 4, n * 10);
  outstring(1, "\n");
  realsteps(x);
  outstring(1, "\n")
end
