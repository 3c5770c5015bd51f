begin
  comment Go to statements that leave blocks, procedures, for statements
    and function designators.  Storage and the chain of activations must be
    right afterwards, which the calls after each jump show;
  integer i, total;
  real x;

  procedure dive(n); value n; integer n;
  begin
    integer array junk[1:100];
    junk[1] := n;
    if n = 0 then go to surfaced;
    dive(n - 1);
    outstring(1, "not reached\n")
  end;

  real procedure half(y); value y; real y;
  begin
    if y < 0 then go to negative;
    half := y / 2
  end;

  integer procedure fact(n); value n; integer n;
    fact := if n = 0 then 1 else n * fact(n - 1);

  begin
    integer array a[1:10];
    a[1] := 1;
    begin
      real z;
      z := 1;
      go to escaped;
      outstring(1, "not reached\n")
    end;
    outstring(1, "not reached\n")
  end;
escaped:
  outstring(1, "out of two blocks\n");

  dive(50);
  outstring(1, "not reached\n");
surfaced:
  outstring(1, "out of a recursion 50 deep, then fact(10) = ");
  outinteger(1, fact(10));
  outstring(1, "\n");

  for i := 1 step 1 until 100 do
    if i * i > 50 then go to found;
  outstring(1, "not reached\n");
found:
  outstring(1, "left the for statement with i = ");
  outinteger(1, i);
  outstring(1, "\n");

  x := 1 + half(8);
  outreal(1, x);
  x := 1 + half(-8);
  outstring(1, "not reached\n");
negative:
  outstring(1, "left a function designator, x is still ");
  outreal(1, x);
  outstring(1, "\n");

  total := 0;
  for i := 1 step 1 until 3 do
  begin
    integer j;
    for j := 1 step 1 until 10 do
    begin
      if j > i then go to nexti;
      total := total + j
    end;
  nexti:
  end;
  outinteger(1, total);
  outstring(1, "\n")
end
