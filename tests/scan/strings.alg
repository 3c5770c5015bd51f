begin
  outstring(1, "ab" "cd");
  outstring(1, "x"
     "y");
  outstring(1, "q\"r");
  outstring(1, "a$?@\\b" "")
end
