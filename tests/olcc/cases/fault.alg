begin fault("boom", 1) end
