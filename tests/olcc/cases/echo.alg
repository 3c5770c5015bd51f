begin integer i; ininteger(0, i); outinteger(1, i + 1) end
