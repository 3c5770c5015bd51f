begin
  comment A switch designator whose subscript selects no element of the
    switch list is a fault;
  integer i;
  switch s := a, b;
  i := 0;
again:
  i := i + 1;
  go to s[i];
a:
  outstring(1, "a ");
  go to again;
b:
  outstring(1, "b ");
  go to again
end
