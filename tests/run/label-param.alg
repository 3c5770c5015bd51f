begin
  comment Labels and switches as parameters: a procedure leaves through a
    label parameter called by name or by value, or through a switch
    parameter, to a label of its caller.  An actual parameter for a label
    may be a switch designator or a conditional designational expression;
  integer k;
  switch exits := e1, e2, e3;
  switch ends := wrong, finish;

  procedure check(x, err); value x; integer x; label err;
  begin
    if x < 0 then go to err;
    outstring(1, "ok ")
  end;

  procedure checkval(x, err); value x, err; integer x; label err;
  begin
    if x < 0 then go to err;
    outstring(1, "ok ")
  end;

  procedure pick(n, sw); value n; integer n; switch sw;
    go to sw[n];

  procedure pass(lab); label lab;
    check(-1, lab);

  check(5, bad1);
  check(-5, bad1);
  outstring(1, "not reached\n");
bad1:
  outstring(1, "negative by name\n");
  checkval(7, bad2);
  checkval(-7, bad2);
  outstring(1, "not reached\n");
bad2:
  outstring(1, "negative by value\n");

  k := 0;
again:
  k := k + 1;
  if k <= 3 then pick(4 - k, exits);
  go to after;
e1: outstring(1, "exit 1\n"); go to again;
e2: outstring(1, "exit 2\n"); go to again;
e3: outstring(1, "exit 3\n"); go to again;
after:
  check(-1, ends[k - 2]);
  outstring(1, "not reached\n");
wrong:
  outstring(1, "not reached\n");
finish:
  outstring(1, "finish\n");
  pass(if k > 0 then last else finish);
  outstring(1, "not reached\n");
last:
  outstring(1, "passed on\n")
end
