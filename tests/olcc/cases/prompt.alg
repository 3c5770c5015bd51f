begin integer i; outstring(1, "ready\n"); ininteger(0, i); outinteger(1, i + 1) end
