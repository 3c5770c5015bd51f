begin
  procedure p(k, n); integer k, n;
  begin integer i, m; real x;
    m := 2;
    for i := 1 step 1 until m do m := m;
    for x := 1, 2 do x := x;
    for i := 1 step 0.5 until 3 do
      for x := 0 step 1 until n do x := x;
    for i := i + 1 while i < 10 do i := i;
    for k := 1 step 1 until 2 do k := k
  end;
  p(1, 1)
end
