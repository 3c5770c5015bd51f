begin
  comment a switch line that is missing or malformed;
  stop; print(XEEN(1)); stop; print(XEEN(1))
end
