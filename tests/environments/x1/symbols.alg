begin
  comment PRSYM writes the symbol of each X1 code, and PRINTTEXT the
    symbols of a string, also one passed on through formal parameters;
  integer c;
  procedure show(s); string s;
  begin PRINTTEXT("["); PRINTTEXT(s); PRINTTEXT("]"); NLCR end;
  procedure again(t); string t; show(t);

  for c := 0 step 1 until 127 do PRSYM(c);
  NLCR;
  comment the low seven bits of the ones' complement word;
  PRSYM(-1); PRSYM(-128); PRSYM(-129); PRSYM(128 + 10); PRSYM(162); PRSYM(163); NLCR;
  comment the quine writes a string with the quotes around it;
  PRSYM(102); PRINTTEXT("x := 1"); PRSYM(103); PRSYM(87); PRSYM(93); PRSYM(98); PRSYM(99); NLCR;
  show("Hello `Algol'"); show(" . "); show("");
  again("a  b   c"); again("x := y >= z");
  comment characters without an X1 code are dropped, the ASCII forms of
    times and ten are written as the X1 symbols;
  show("Hi! 3*4@2 #5$ {ok}~^&%\\"); show("ÿéx×÷↑≥≤≠¬∧∨⊃≡⏨")
end
