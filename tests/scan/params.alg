begin
  procedure p(a) new val: (b); value a, b; real a, b; a := b;
  p(1) abc: (2);
  p(1) a1: (2);
  p(1) abc (2);
  p(1) abc: 2)
end
