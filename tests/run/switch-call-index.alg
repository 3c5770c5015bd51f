begin
  comment a switch of a procedure body, indexed by a function designator
    whose parameter is the procedure's own parameter called by name;
  integer procedure one(n);
    value n; integer n;
  one := n - n + 1;
  procedure p(q);
    integer q;
  begin
    switch s := first, second;
    goto s[one(q) + 1];
  first: outstring(1, "first\n");
  second: outstring(1, "second\n")
  end;
  p(5)
end
