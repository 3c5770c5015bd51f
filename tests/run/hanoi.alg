begin
  comment The towers of Hanoi: the moves for three discs, then the number of
    moves for ten, counted in a variable that the recursion reaches by name;
  integer moves;

  procedure hanoi(n, src, dst, via, show, count);
    value n, src, dst, via, show; integer n, src, dst, via, count; Boolean show;
  if n > 0 then
  begin
    hanoi(n - 1, src, via, dst, show, count);
    count := count + 1;
    if show then
    begin
      outstring(1, "disc "); outinteger(1, n);
      outstring(1, "from "); outinteger(1, src);
      outstring(1, "to "); outinteger(1, dst);
      outstring(1, "\n")
    end;
    hanoi(n - 1, via, dst, src, show, count)
  end hanoi;

  moves := 0;
  hanoi(3, 1, 3, 2, true, moves);
  outinteger(1, moves);
  outstring(1, "moves\n");
  moves := 0;
  hanoi(10, 1, 3, 2, false, moves);
  outinteger(1, moves);
  outstring(1, "moves\n")
end
