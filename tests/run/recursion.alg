begin
  comment Recursive procedures: factorial, Ackermann's function, Fibonacci
    numbers and two mutually recursive Boolean procedures;
  integer i;

  integer procedure fact(n); value n; integer n;
    fact := if n = 0 then 1 else n * fact(n - 1);

  real procedure rfact(n); value n; integer n;
    rfact := if n = 0 then 1 else n * rfact(n - 1);

  integer procedure ack(m, n); value m, n; integer m, n;
    ack := if m = 0 then n + 1
           else if n = 0 then ack(m - 1, 1)
           else ack(m - 1, ack(m, n - 1));

  integer procedure fib(n); value n; integer n;
    fib := if n < 2 then n else fib(n - 1) + fib(n - 2);

  Boolean procedure even(n); value n; integer n;
    even := if n = 0 then true else odd(n - 1);

  Boolean procedure odd(n); value n; integer n;
    odd := if n = 0 then false else even(n - 1);

  for i := 0 step 1 until 12 do outinteger(1, fact(i));
  outstring(1, "\n");
  outreal(1, rfact(20));
  outreal(1, rfact(25));
  outstring(1, "\n");
  outinteger(1, ack(0, 0));
  outinteger(1, ack(1, 2));
  outinteger(1, ack(2, 3));
  outinteger(1, ack(3, 3));
  outstring(1, "\n");
  for i := 0 step 1 until 20 do outinteger(1, fib(i));
  outstring(1, "\n");
  for i := 0, 1, 2, 7, 10 do
    if even(i) then outstring(1, "even ") else outstring(1, "odd ");
  outstring(1, "\n")
end
