begin
  comment own variables and own arrays in procedures declared in inner blocks;
  integer i, j, s;
  for i := 1 step 1 until 3 do
  begin integer base;
    integer procedure tick(d); value d; integer d;
    begin own integer n; own integer array h[0:2]; own Boolean seen;
      if !seen then begin seen := true; n := 100 end;
      n := n + d; h[d % 3] := h[d % 3] + 1;
      tick := n + base + h[0] * 1000
    end;
    base := i * 10;
    for j := 1 step 1 until i do outinteger(1, tick(j))
  end;
  outstring(1, "\n");
  comment own variable as the controlled variable of a for statement, persisting between calls;
  begin
    procedure run(k); value k; integer k;
    begin own integer c; own real x;
      outinteger(1, c);
      for c := c + 1 step 1 until k do s := s + c;
      outinteger(1, c);
      for x := x step 0.5 until 1 do s := s + 1;
      outreal(1, x)
    end;
    s := 0; run(3); run(5); run(2); run(9); outinteger(1, s)
  end;
  outstring(1, "\n");
  comment own arrays with bounds from constants in a recursive procedure;
  begin
    integer procedure memo(n); value n; integer n;
    begin own integer array m[0:20]; own integer calls;
      calls := calls + 1;
      if n < 2 then memo := n
      else if m[n] != 0 then memo := m[n]
      else begin m[n] := memo(n - 1) + memo(n - 2); memo := m[n] end;
      if n = 20 then outinteger(1, calls)
    end;
    outinteger(1, memo(20)); outinteger(1, memo(20)); outinteger(1, memo(15))
  end;
  outstring(1, "\n")
end
