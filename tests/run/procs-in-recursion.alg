begin
  comment procedures declared in recursive activations, passed down and called from inner blocks;
  integer total;
  procedure walk(n, visit, prev); value n; integer n; procedure visit; procedure prev;
  begin integer mine;
    procedure here(x); value x; integer x;
    begin mine := mine + x; total := total + n * 100 + x end;
    mine := n * 1000;
    if n > 0 then begin
      integer m;
      m := n - 1;
      begin integer array z[0:m];
        visit(n); prev(n);
        walk(m, here, visit)
      end
    end;
    outinteger(1, mine)
  end;
  procedure none(x); value x; integer x; total := total - x;
  total := 0;
  walk(4, none, none);
  outinteger(1, total);
  outstring(1, "\n");
  comment a function built from formal functions, composed several levels;
  begin
    real procedure compose(f, g, x); value x; real x; real procedure f, g;
      compose := f(g(x));
    real procedure sq(x); value x; real x; sq := x * x;
    real procedure plus1(x); value x; real x; plus1 := x + 1;
    real procedure iter(f, n, x); value n, x; integer n; real x; real procedure f;
    begin
      real procedure stp(y); value y; real y; stp := f(y);
      iter := if n = 0 then x else iter(stp, n - 1, f(x))
    end;
    real procedure sqp(x); value x; real x; sqp := compose(sq, plus1, x);
    outreal(1, compose(sq, plus1, 2)); outreal(1, compose(plus1, sq, 2));
    outreal(1, iter(plus1, 5, 0.5)); outreal(1, iter(sqp, 3, 0)); outreal(1, iter(sqrt, 2, 16))
  end;
  outstring(1, "\n");
  comment mutual recursion through formal procedures;
  begin
    integer procedure ev(n, other); value n; integer n; integer procedure other;
      ev := if n = 0 then 1 else other(n - 1, ev);
    integer procedure od(n, other); value n; integer n; integer procedure other;
      od := if n = 0 then 0 else other(n - 1, od);
    integer k;
    for k := 0 step 1 until 7 do outinteger(1, ev(k, od));
    for k := 0 step 1 until 7 do outinteger(1, od(k, ev))
  end;
  outstring(1, "\n")
end
