begin
   real procedure ratio(x, y); value x, y; real x, y;
      ratio := x / y;
   real a;
   a := ratio(1, 4);
   outreal(1, a);
   outreal(1, ratio(a, a - 0.25))
end
