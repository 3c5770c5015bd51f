begin
  comment print takes numbers only, and refuses a call with any other
    argument before it writes anything;
  print(1); SPACE(1);
  print(2, 1 < 2)
end
