begin
  comment Conditional statements and conditional expressions: chains of
    else if, an if statement inside then that must be a block, conditional
    arithmetic, Boolean and designational expressions, a conditional
    expression as a parameter called by name, and integer and real branches
    that give a real result;
  integer i, k, evals;
  real x;
  Boolean b;

  integer procedure sign3(n); value n; integer n;
    sign3 := if n > 0 then 1 else if n < 0 then -1 else 0;

  integer procedure count;
  begin evals := evals + 1; count := evals end;

  integer procedure sum3(e); integer e;
    sum3 := e + e + e;

  for i := -2 step 1 until 2 do outinteger(1, sign3(i));
  outstring(1, "\n");

  for i := 1 step 1 until 4 do
  begin
    if i = 1 then outstring(1, "one ")
    else if i = 2 then outstring(1, "two ")
    else if i = 3 then outstring(1, "three ")
    else outstring(1, "many ");
    if i > 2 then outstring(1, "big ");
    if i != 2 then begin if i < 3 then outstring(1, "small ") end
    else outstring(1, "even ")
  end;
  outstring(1, "\n");

  b := false;
  x := if b then 1 else 2.5;
  outreal(1, x);
  i := if b then 1 else 2.5;
  outinteger(1, i);
  x := (if !b then 7 else 0.5) / 2;
  outreal(1, x);
  b := if x > 3 then true else false;
  outinteger(1, if b then 1 else 0);
  k := 1 + (if b then 10 else 20) * 2;
  outinteger(1, k);
  outstring(1, "\n");

  evals := 0;
  outinteger(1, sum3(if evals < 1 then count else 100 + count));
  evals := 0;
  outinteger(1, if count > 0 then count else -count);
  outinteger(1, evals);
  outstring(1, "\n");

  for i := -1, 1 do
  begin
    go to if i < 0 then neg else pos;
  neg:
    outstring(1, "negative ");
    go to done;
  pos:
    outstring(1, "positive ");
  done:
  end;
  outstring(1, "\n")
end
