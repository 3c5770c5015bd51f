begin real x, a b 1; integer i;
  x := 3.14 15;
  i := 1 000;
  x := .5 + 1#-3 + 1#+3;
  x := #3 + .5#2 + 0.25#10;
  a b1 := x := 0 07.5
end
