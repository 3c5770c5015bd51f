begin integer i;
  procedure q(lab); label lab;
  begin
    go to lab;
    go to if i = 1 then lab else out
  end;
  q(out);
out: i := 1
end
