begin
  comment RESYM gives the X1 code of each input character up to the end
    of the input, where it gives 255.  The program echoes the symbols with
    PRSYM, as the Lisp interpreter does, and lists the codes;
  integer c, n;
  n := 0;
  for c := RESYM while c != 255 do
  begin
    if c < 128 then PRSYM(c);
    n := n + 1
  end;
  print(n, c, RESYM)
end
