begin real x, y; integer i; boolean b; Boolean c; array a[1:2];
  x := x + y - x * y / x ^ 2 ** 2;
  i := i % 2;
  b := x < y | x <= y & x = y -> x >= y == x > y;
  c := !b | x != y;
  a[1] := 1
end
