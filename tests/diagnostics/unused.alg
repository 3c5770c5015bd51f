begin integer i, spare; real array a[1:3];
  procedure p(v, w); value v; integer v, w;
    outinteger(1, w);
  procedure never; outinteger(1, 0);
  i := 1;
L: p(i, i)
end
