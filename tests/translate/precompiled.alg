real procedure q(x); value x; real x;
begin
  procedure inner(n); integer n;
  begin
    procedure deepest; n := n;
    deepest
  end;
  inner(1);
  q := sin(x) + maxreal
end;
integer procedure c(s); string s; code;
begin
  outstring(1, "x")
end
