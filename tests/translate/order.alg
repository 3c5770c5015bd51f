begin
  integer i, d; integer array a[1:3];
  integer procedure bump; begin i := i + 1; bump := i end;
  for i := 1 step d until 3 do d := i;
  a[i] := i := 2;
  a[i] := bump
end
