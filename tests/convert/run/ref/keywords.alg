begin comment identifiers that spell keywords of the reference
   representation, and a string with double quotes in it;
   integer begi n, d o, g o, got o, ste p, valu e;
   real rea l, unti l;
   Boolean tru e, fals e;
   begi n := 1; d o := 2; g o := 3; got o := 4; ste p := 5; valu e := 6;
   rea l := 0.5; unti l := if begi n < d o then rea l else 1.0;
   tru e := begi n + d o = g o; fals e := ! tru e;
   outinteger(1, begi n + d o + g o + got o + ste p + valu e);
   outreal(1, unti l);
   if tru e & fals e == false then outstring(1, "say \"yes\"\n")
end of the program, its en d commen t holds en d and els e
