begin
  comment a switch used before its declaration: in the body of a procedure, in an actual parameter
    of a call in a procedure body, and in an earlier switch with a constant and a computed subscript;
  integer i;
  integer procedure id(k); value k; integer k; id := k;
  procedure leave(k); value k; integer k; go to u[k];
  procedure jump(x); label x; go to x;
  procedure pass; jump(u[id(2)]);
  switch t := u[2], u[id(1)];
  switch u := x1, x2, x3;
  i := 0;
  again: i := i + 1;
  if i = 1 then leave(1) else if i = 2 then leave(3) else if i = 3 then go to t[1]
  else if i = 4 then go to t[2] else if i = 5 then pass else go to x3;
  x1: outstring(1, "x1 "); go to again;
  x2: outstring(1, "x2 "); go to again;
  x3: outstring(1, "x3 "); if i < 6 then go to again;
  outstring(1, "\n")
end
