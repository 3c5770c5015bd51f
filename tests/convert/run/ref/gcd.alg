begin comment Euclid's algorithm three ways, written with the ASCII
      stand-ins of some collections: |< |> for the string quotes, _: for the
      integer division, |= _< _> for the relations, |^ for the power, @ for
      the ten, _= and _~ for equivalence and implication;
   integer procedure gcd(a, b); value a, b; integer a, b;
      gcd := if b = 0 then a else gcd(b, a - a % b * b);
   integer procedure gcd2(a, b); value a, b; integer a, b;
   begin integer r;
      for r := a - a % b * b while r != 0 do
         begin a := b; b := r end;
      gcd2 := b
   end gcd2;
   integer procedure gcd3(a, b); value a, b; integer a, b;
   begin
   loop: if a != b then
      begin if a >= b then a := a - b else b := b - a; go to loop end;
      gcd3 := a
   end gcd3;
   integer array x[1 : 4], y[1 : 4];
   integer i, g;
   Boolean same;
   x[1] := 1071; y[1] := 462;
   x[2] := 270; y[2] := 192;
   x[3] := 17; y[3] := 5;
   x[4] := 2 ^ 10; y[4] := 3 * 2 ^ 6;
   for i := 1 step 1 until 4 do
   begin
      g := gcd(x[i], y[i]);
      same := (g = gcd2(x[i], y[i])) == (gcd3(x[i], y[i]) = g);
      outinteger(1, g);
      outinteger(1, x[i] % g * y[i]);
      if same -> g <= 21 then outstring(1, "|<small|> ")
      else outstring(1, "large ")
   end;
   outinteger(1, gcd(2.5#3, 10 ^ 2));
   outstring(1, "\n")
end
