begin comment nested strings and the short forms of the relations;
   integer i, n;
   outstring(1, "a `nested' string, `two `deep' ones' and \"quotes\"\n");
   n := 0;
   for i := 1 step 1 until 10 do
      if i >= 3 & i < 7 | i = 9 then n := n + i;
   outinteger(1, n);
   if n != 27 | n > 27 | n <= 26 then outstring(1, "wrong")
   else outstring(1, "right");
   outstring(1, "\n")
end
