begin
  comment The sieve of Eratosthenes: the primes below 100, then the number
    of primes below n for growing n, each sieve in a block whose array
    bound is computed at run time;
  integer n, i, j, count;
  Boolean array composite[2:100];

  for i := 2 step 1 until 100 do composite[i] := false;
  for i := 2 step 1 until 10 do
    if !composite[i] then
      for j := i * i step i until 100 do composite[j] := true;
  for i := 2 step 1 until 100 do
    if !composite[i] then outinteger(1, i);
  outstring(1, "\n");

  for n := 10, 100, 1000, 10000, 100000 do
  begin
    Boolean array sieve[2:n];
    count := 0;
    for i := 2 step 1 until n do
      if !sieve[i] then
      begin
        count := count + 1;
        if i <= n % i then
          for j := i * i step i until n do sieve[j] := true
      end;
    outinteger(1, n);
    outinteger(1, count);
    outstring(1, "\n")
  end
end
