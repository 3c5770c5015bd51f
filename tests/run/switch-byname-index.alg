begin
  comment a switch of a procedure body, indexed by a parameter called by name;
  procedure p(q);
    integer q;
  begin
    switch s := first, second;
    goto s[q];
  first: outstring(1, "first\n");
  second: outstring(1, "second\n")
  end;
  p(2);
  p(1)
end
