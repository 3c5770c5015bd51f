begin
  comment the input ends, or holds what is no number;
  integer k;
  for k := 1 step 1 until 3 do
  begin print(read); SPACE(1) end
end
