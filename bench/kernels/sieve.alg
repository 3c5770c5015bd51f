begin
  comment Sieve of Eratosthenes: the primes below two million, five times;
  integer n, count, i, j, rep;
  n := 2000000;
  begin
    Boolean array p[2:n];
    for rep := 1 step 1 until 5 do
    begin
      for i := 2 step 1 until n do p[i] := true;
      count := 0;
      for i := 2 step 1 until n do
        if p[i] then
        begin
          count := count + 1;
          for j := i + i step i until n do p[j] := false
        end
    end;
    outinteger(1, count); outstring(1, "\n")
  end
end
