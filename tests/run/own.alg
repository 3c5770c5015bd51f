begin
  comment Own variables and own arrays keep their values from one
    activation of their block to the next, start at zero or false, and are
    shared by all activations of a recursive procedure;
  integer i;

  integer procedure counter;
  begin
    own integer c;
    c := c + 1;
    counter := c
  end;

  procedure remember(x); value x; integer x;
  begin
    own integer n;
    own integer array seen[1:10];
    integer k;
    n := n + 1;
    seen[n] := x;
    for k := 1 step 1 until n do outinteger(1, seen[k]);
    outstring(1, "\n")
  end;

  integer procedure depth(n); value n; integer n;
  begin
    own integer deepest, calls;
    calls := calls + 1;
    if n > deepest then deepest := n;
    if n > 0 then depth(n - 1);
    depth := deepest * 100 + calls
  end;

  Boolean procedure firsttime;
  begin
    own Boolean done;
    firsttime := !done;
    done := true
  end;

  for i := 1 step 1 until 4 do outinteger(1, counter);
  outstring(1, "\n");
  remember(5); remember(-3); remember(8);

  for i := 1 step 1 until 3 do
  begin
    own real s;
    own integer array h[-2:2];
    s := s + i / 2;
    h[-2] := h[-2] - 1;
    h[0] := h[0] + i;
    outreal(1, s); outinteger(1, h[-2]); outinteger(1, h[0]);
    outstring(1, "\n")
  end;
  outinteger(1, depth(3));
  outinteger(1, depth(2));
  outstring(1, "\n");
  for i := 1, 2, 3 do
    if firsttime then outstring(1, "first ") else outstring(1, "again ");
  outstring(1, "\n")
end
