real procedure triple(x); value x; real x; code;
procedure greet(n); value n; integer n;
begin
  outstring(1, "hi");
  outreal(1, triple(n))
end;
