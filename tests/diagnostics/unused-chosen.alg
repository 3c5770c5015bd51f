begin integer i, spare;
L: i := 1;
  outinteger(1, i);
end
