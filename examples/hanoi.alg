begin
  comment The towers of Hanoi.

    Move a tower of n discs from peg A to peg C, one disc at a time, never
    putting a larger disc on a smaller one.  To move n discs from one peg
    to another, move the n - 1 above the largest out of the way onto the
    third peg, move the largest, and move the n - 1 back on top of it: a
    tower of n discs takes 2^n - 1 moves.

    The pegs are numbered 1 to 3 and printed as letters with outchar, which
    writes the character at a given position of a string.  The number of
    moves is counted in a variable that the procedure receives by name, so
    every level of the recursion adds to the caller's counter;
  integer moves;

  procedure move(n, from, onto, spare, count);
    value n, from, onto, spare; integer n, from, onto, spare, count;
  if n > 0 then
  begin
    move(n - 1, from, spare, onto, count);
    count := count + 1;
    outstring(1, "move disc ");
    outinteger(1, n);
    outstring(1, "from ");
    outchar(1, "ABC", from);
    outstring(1, " to ");
    outchar(1, "ABC", onto);
    outstring(1, "\n");
    move(n - 1, spare, onto, from, count)
  end move;

  moves := 0;
  move(4, 1, 3, 2, moves);
  outinteger(1, moves);
  outstring(1, "moves\n")
end
