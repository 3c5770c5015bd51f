begin
  comment Block structure: an inner declaration hides an outer one of the
    same name, a procedure sees the variables of the block where it is
    declared and not those of its caller, and a procedure passed as a
    parameter out of a recursive activation still sees that activation;
  integer x, level;
  real y;

  procedure showx; outinteger(1, x);

  procedure p(n, q); value n; integer n; procedure q;
  begin
    procedure r; outinteger(1, 10 * n);
    if n = 3 then q else p(n + 1, r)
  end;

  integer procedure depth(n); value n; integer n;
  begin
    integer procedure here; here := n;
    integer procedure via(f, k); value k; integer procedure f; integer k;
      via := if k = 0 then f else via(f, k - 1) + 0 * depth(0);
    depth := if n = 0 then -1 else via(here, n)
  end;

  x := 1; y := 0.5;
  begin
    integer x;
    real level;
    x := 2; level := 2.5;
    showx;
    outinteger(1, x);
    begin
      Boolean x;
      x := true;
      showx;
      if x then outreal(1, level + y)
    end;
    outinteger(1, x)
  end;
  level := 7;
  outinteger(1, level);
  outstring(1, "\n");
  p(1, showx);
  p(3, showx);
  outstring(1, "\n");
  outinteger(1, depth(1));
  outinteger(1, depth(4));
  outstring(1, "\n")
end
