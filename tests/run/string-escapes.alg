begin
  comment strings with escapes through formal parameters several levels;
  integer i;
  procedure say(s); string s; outstring(1, s);
  procedure twice(s, n); value n; string s; integer n;
  begin integer k; for k := 1 step 1 until n do say(s) end;
  integer procedure len(s); string s; len := length(s);
  procedure chars(s); string s;
  begin integer k; for k := 1 step 1 until length(s) do begin outchar(1, s, k); outstring(1, "|") end end;
  say("quote\" backslash\\ tab\tend\n");
  twice("a\\b\n", 2);
  outinteger(1, len("\"\\\n")); outinteger(1, length("")); outinteger(1, len("ab\tc"));
  outstring(1, "\n");
  chars("x\"y\\z"); outstring(1, "\n");
  outstring(1, "comment; begin end \"go to\" if then"); outstring(1, "\n");
  i := 2; outchar(1, "\\\"", i); outchar(1, "\n", 1)
end
