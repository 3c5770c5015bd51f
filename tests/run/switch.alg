begin
  comment Switches: a switch designator selects a label of its list by a
    subscript evaluated at the time of the jump.  The list may hold
    conditional designational expressions, designators of other switches
    and labels of an enclosing block;
  integer i, r;
  switch s := one, two, three, if r > 0 then four else five;
  switch t := s[2], last;

  i := 0; r := 1;
loop:
  i := i + 1;
  if i > 5 then go to next;
  go to s[if i < 5 then i else 4];
one:
  outstring(1, "one "); go to loop;
two:
  outstring(1, "two ");
  if r < 0 then go to done;
  go to loop;
three:
  outstring(1, "three "); go to loop;
four:
  outstring(1, "four "); r := 0; go to loop;
five:
  outstring(1, "five "); go to loop;

next:
  outstring(1, "\n");
  i := 0;
  begin
    integer j;
    switch inner := back, out;
    j := 1;
  back:
    i := i + 1;
    outinteger(1, i);
    if i < 3 then go to inner[j];
    if i = 3 then go to inner[j + 1];
    go to t[2];
  out:
    outstring(1, "out ");
    go to inner[1]
  end;
  outstring(1, "not reached\n");
last:
  outstring(1, "last\n");
  r := -1;
  go to t[1];
done:
  outstring(1, "\n")
end
