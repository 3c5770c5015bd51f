begin
  comment Ackermann's function: a call in a value actual at every level,
    ack(3, 11) makes some seventy million calls;
  integer procedure ack(m, n); value m, n; integer m, n;
    ack := if m = 0 then n + 1
           else if n = 0 then ack(m - 1, 1)
           else ack(m - 1, ack(m, n - 1));
  outinteger(1, ack(3, 11)); outstring(1, "\n")
end
