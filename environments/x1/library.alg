real procedure SUM(i, a, b, x); value a, b; integer i, a, b; real x;
  comment Jensen's device: the sum of x for i = a, a + 1, ..., b, where x
    is evaluated anew for each i.  Afterwards i is max(a, b + 1);
  begin real t;
    t := 0;
    i := a;
  next:
    if i <= b then
    begin
      t := t + x;
      i := i + 1;
      go to next
    end;
    SUM := t
  end;

integer procedure EVEN(n); value n; integer n;
  comment (-1) to the power n;
  EVEN := if n % 2 * 2 = n then 1 else -1;
