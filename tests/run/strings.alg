begin
  comment Strings: outstring, length and outchar, strings with C escapes,
    adjacent strings joined into one, and formal strings passed on from
    procedure to procedure;
  integer i;

  procedure reverse(s); string s;
  begin
    integer k;
    for k := length(s) step -1 until 1 do outchar(1, s, k);
    outstring(1, "\n")
  end;

  procedure both(s); string s;
  begin
    outstring(1, s);
    outstring(1, " reversed is ");
    reverse(s)
  end;

  outinteger(1, length("hello"));
  outinteger(1, length(""));
  outinteger(1, length("a\nb"));
  outinteger(1, length("tab\there"));
  outinteger(1, length("quote\"d"));
  outinteger(1, length("one" "two"
    "three"));
  outstring(1, "\n");
  both("hello");
  both("Algol 60");
  for i := 1 step 2 until 9 do outchar(1, "0123456789", i);
  outstring(1, "\n");
  outstring(1, "a \"quoted\" word, a backslash \\ and a tab\t|\n");
  outstring(1, "joined " "across "
    "lines\n");
  outterminator(1);
  outstring(1, "after one terminator\n")
end
