begin
  comment a character that is no X1 symbol is an error;
  integer c;
  for c := RESYM while c != 255 do print(c)
end
