begin
  comment Primes below ten million by the sieve of Eratosthenes, ten times;
  integer n, i, j, count, round;
  n := 10000000;
  begin
    Boolean array composite[2:n];
    for round := 1 step 1 until 10 do
    begin
      for i := 2 step 1 until n do composite[i] := false;
      count := 0;
      for i := 2 step 1 until n do
        if ! composite[i] then
        begin
          count := count + 1;
          if i <= n % i then
            for j := i * i step i until n do composite[j] := true
        end
    end;
    outinteger(1, count); outstring(1, "\n")
  end
end
