real procedure twice(x); value x; real x; code;
begin outreal(1, twice(21)) end
