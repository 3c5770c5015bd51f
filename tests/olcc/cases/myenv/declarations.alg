procedure greet(n); value n; integer n; code;
real procedure triple(x); value x;
  real x; code
