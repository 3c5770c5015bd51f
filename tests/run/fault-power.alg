begin
  comment An integer raised to a negative integer power is a fault unless
    the base is 1 or -1, since the result would not be an integer;
  integer i;
  for i := 2, 1, 0, -1 do outinteger(1, (-1) ^ i + 2 ^ i);
  outstring(1, "not reached\n")
end
