begin
   integer n;
   integer procedure next;
      begin integer t; t := n + 1; n := t; next := t end;
   real procedure sq(x); value x; real x;
      sq := x * x;
   real procedure norm(a, b); value a, b; real a, b;
   begin real s;
      s := sq(a) + sq(b);
      norm := sqrt(s)
   end;
   n := 3;
   outinteger(1, next);
   outreal(1, norm(3, 4))
end
