begin
  comment Reading standard input (channel 0): integers and reals in free
    layout, then single characters, each looked up in a string;
  integer n, i, k, s, c, letters, others;
  real x;

  ininteger(0, n);
  s := 0;
  for i := 1 step 1 until n do
  begin ininteger(0, k); s := s + k end;
  outinteger(1, n);
  outinteger(1, s);
  outstring(1, "\n");
  for i := 1 step 1 until 7 do
  begin inreal(0, x); outreal(1, x) end;
  outstring(1, "\n");

  letters := others := 0;
more:
  inchar(0, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.", c);
  if c = 53 then go to finished;
  if c = 0 then others := others + 1
  else
  begin
    letters := letters + 1;
    outchar(1, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.", c)
  end;
  go to more;
finished:
  outstring(1, "\n");
  outinteger(1, letters);
  outinteger(1, others);
  inchar(0, "\n", c);
  outinteger(1, c);
  ininteger(0, k);
  outinteger(1, k);
  outstring(1, "\n")
end
