begin
  comment a formal switch indexed by a parameter called by name;
  procedure jump(sw, n);
    switch sw; integer n;
  goto sw[n];
  procedure q(n);
    integer n;
  begin
    switch s := first, second;
    jump(s, n);
  first: outstring(1, "first\n"); goto done;
  second: outstring(1, "second\n");
  done:
  end;
  q(2);
  q(1)
end
