L: begin outstring(1, "6 × 7 'end'") end
