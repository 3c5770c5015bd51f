begin real x; own integer k; Boolean b;
  procedure p(v); value v; integer v;
  begin
    for v := 1 step 1 until 2 do x := v;
    for k := 1 do go to out
  end;
L: M: x := 1;
  ;
N: ;
  if b then else x := 2;
  p(k);
out: x := 000 + 12#4 + #+5
end
