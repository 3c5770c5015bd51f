begin integer i;
  switch s := l1, l2, if i = 1 then l1 else l3;
  i := 1;
l1: go to s[i];
l2: go to l1;
l3: go to s[2]
end
