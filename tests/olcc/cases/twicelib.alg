real procedure twice(x); value x; real x;
  twice := 2 * x;
