begin integer i, spare;
  i := 1
end
