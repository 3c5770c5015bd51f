begin
  comment a switch line that is missing or malformed;
  print(XEEN(1))
end
