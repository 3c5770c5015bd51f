begin real Begin, BOOLEAN, xbegin, beginx; Boolean b;
  Begin := BOOLEAN := xbegin := beginx := 1;
  if b
  then b := false else
  b := true;
  for Begin := 1 step 1 until 2 do b := b
end
