procedure quit(n); value n; integer n; code;
begin quit(3) end
