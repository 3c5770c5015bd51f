begin
  comment RANDOM from its start, after SETRANDOM of a fraction, of the
    jungle generator's switch fraction, of zero and of a negative number.
    RANDOM may stand as a statement, discarding a number.  TIMEOFDAY is a
    time of day in seconds, available a fixed store size;
  integer k, outside;
  real r;
  procedure P(x); value x; real x;
  begin print(x); SPACE(1) end;
  for k := 1, 2, 3 do P(RANDOM);
  NLCR;
  SETRANDOM(0.5); P(RANDOM); P(RANDOM); NLCR;
  SETRANDOM(0.5); RANDOM; P(RANDOM); NLCR;
  SETRANDOM(XEEN(2047) / 2048); P(RANDOM); P(RANDOM); P(RANDOM); NLCR;
  SETRANDOM(0); P(RANDOM); NLCR;
  SETRANDOM(-0.5); P(RANDOM); NLCR;
  outside := 0;
  for k := 1 step 1 until 10000 do
  begin r := RANDOM; if r < 0 | r >= 1 then outside := outside + 1 end;
  print(outside); NLCR;
  r := TIMEOFDAY;
  if r >= 0 & r < 86400 then PRINTTEXT("clock ok"); NLCR;
  print(available)
end
