begin outinteger(1, 42) end
