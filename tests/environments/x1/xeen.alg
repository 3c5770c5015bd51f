begin
  comment XEEN selects console switches: the first call, and the first one
    after each stop, reads a line of binary digits.  A negative mask is taken
    in two's complement, and a result with switch 26 set is negative, as an
    X1 word in ones' complement;
  procedure P(i); value i; integer i;
  begin print(i); SPACE(1) end;
  P(XEEN(5)); P(XEEN(2)); P(XEEN(-1)); P(XEEN(-0)); P(XEEN(0)); NLCR;
  stop;
  P(XEEN(7)); P(XEEN(4)); NLCR;
  STOP;
  P(XEEN(-1)); P(XEEN(5)); P(XEEN(67108864)); P(XEEN(67108863)); NLCR;
  stop; stop;
  P(XEEN(-1))
end
