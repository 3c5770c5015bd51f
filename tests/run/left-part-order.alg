begin
  comment In an assignment the subscripts of the left part variables are
    evaluated first, from left to right, then the expression, and only then
    are the values stored.  So an assignment to a subscript's variable in
    the same statement, or a side effect of the expression, does not move
    the element that receives the value, and neither does either of them
    for a parameter called by name that stands for an element;
  integer i;
  integer array a[1:3];

  procedure setboth(x); integer x;
    x := i := 3;

  integer procedure bump;
  begin i := i + 1; bump := 10 * i end;

  procedure show;
  begin
    outinteger(1, a[1]); outinteger(1, a[2]); outinteger(1, a[3]);
    outinteger(1, i);
    outstring(1, "\n");
    a[1] := a[2] := a[3] := 0
  end;

  a[1] := a[2] := a[3] := 0;
  i := 1;
  a[i] := i := 2;
  show;
  i := 1;
  a[i] := bump;
  show;
  i := 1;
  a[i + 1] := a[i] := i := 3;
  show;
  i := 1;
  setboth(a[i]);
  show
end
