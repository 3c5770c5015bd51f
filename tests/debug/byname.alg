begin
   real procedure first(x, ok); real x; Boolean ok;
      first := if ok then x else 0;
   real a, b;
   a := 1; b := 0;
   outreal(1, first(a / b, false))
end
