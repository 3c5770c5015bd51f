begin
  comment The standard procedure stop ends the program at once, from any
    depth of procedure calls, with exit status 0 and all output written;
  integer i;

  procedure descend(n); value n; integer n;
  begin
    outinteger(1, n);
    if n = 0 then
    begin
      outstring(1, "stop\n");
      stop
    end;
    descend(n - 1);
    outstring(1, "not reached\n")
  end;

  for i := 1 step 1 until 3 do
  begin
    integer array a[1:i];
    a[i] := i;
    if i = 3 then descend(a[i])
  end;
  outstring(1, "not reached\n")
end
