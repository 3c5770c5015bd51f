begin real x;
 x := 1#400; outreal(1, x);
 x := 1#-400; outreal(1, x)
end
