begin
  comment The Boolean operators, their truth tables and their precedence:
    negation binds tighter than and, and than or, or than implication,
    implication than equivalence, and every relation tighter than all of
    them;
  integer i, j, x, y;
  Boolean p, q, r;
  Boolean array t[0:1];

  integer procedure bit(b); value b; Boolean b;
    bit := if b then 1 else 0;

  Boolean procedure between(a, lo, hi); value a, lo, hi; integer a, lo, hi;
    between := lo <= a & a <= hi;

  t[0] := false; t[1] := true;
  for i := 0, 1 do
    for j := 0, 1 do
    begin
      p := t[i]; q := t[j];
      outinteger(1, bit(!p));
      outinteger(1, bit(p & q));
      outinteger(1, bit(p | q));
      outinteger(1, bit(p -> q));
      outinteger(1, bit(p == q));
      outstring(1, "\n")
    end;

  p := true; q := false; r := false;
  outinteger(1, bit(!p | q));
  outinteger(1, bit(!(p | q)));
  outinteger(1, bit(p | q & r));
  outinteger(1, bit((p | q) & r));
  outinteger(1, bit(q -> r -> p));
  outinteger(1, bit(q -> (r -> q)));
  outinteger(1, bit(q == r == p));
  outinteger(1, bit(p | q -> r));
  outinteger(1, bit(!q & !r == !(q | r)));
  outstring(1, "\n");

  x := 3; y := 7;
  p := x < y & y < 10;
  q := x = 3 | y = 3;
  r := x + 1 >= y - 3 & !(x != 3);
  outinteger(1, bit(p));
  outinteger(1, bit(q));
  outinteger(1, bit(r));
  outinteger(1, bit(between(5, 1, 10)));
  outinteger(1, bit(between(11, 1, 10)));
  outinteger(1, bit(x > y == y > x));
  outstring(1, "\n")
end
