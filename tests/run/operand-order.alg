begin
  comment Operands with side effects are evaluated from left to right, in
    both translations: a procedure called in one operand changes a
    variable that the other reads;
  integer g, n;
  integer procedure incg(d); value d; integer d;
  begin g := g + d; incg := g end;
  integer procedure nxt; begin n := n + 1; nxt := n end;
  integer procedure fib(k); value k; integer k;
  begin own integer depth;
    depth := depth + 1;
    fib := if k < 2 then depth else fib(k - 1) + fib(k - 2) * 100
  end;
  real procedure half(x); value x; real x; begin g := g * 2; half := x / 2 end;
  g := 1; outinteger(1, g + incg(10));
  g := 1; outinteger(1, incg(1) * 100 + g);
  g := 1; outinteger(1, incg(5) - g);
  g := 3; outinteger(1, g * incg(2) - g);
  n := 0; outinteger(1, nxt * 100 + nxt);
  n := 0; outinteger(1, nxt - nxt * 10);
  outinteger(1, fib(4));
  g := 5; outreal(1, g / half(g))
end
