begin
  comment Hello, primes.

    The first program to try.  It greets the world and then lists the prime
    numbers below 200 with the sieve of Eratosthenes: every number starts
    as a candidate, and each prime found strikes out its multiples, from
    its square onwards, since smaller multiples were struck out by smaller
    primes already.

    Build and run it with
      olpran -o hello-primes.c hello-primes.alg
      cc hello-primes.c -lalgol -lm -o hello-primes
      ./hello-primes

    It shows the parts of a program: a block with declarations (integers, a
    Boolean array whose bound is a constant), for statements with step and
    until, a conditional statement, and the standard output procedures
    outstring and outinteger, which write to channel 1, the standard output;
  integer n, p, multiple, count;
  Boolean array struck[2:200];

  outstring(1, "Hello, world!\n");
  n := 200;
  for p := 2 step 1 until n do struck[p] := false;
  count := 0;
  for p := 2 step 1 until n do
    if !struck[p] then
    begin
      count := count + 1;
      outinteger(1, p);
      if count % 10 * 10 = count then outstring(1, "\n");
      for multiple := p * p step p until n do struck[multiple] := true
    end;
  outstring(1, "\nThere are ");
  outinteger(1, count);
  outstring(1, "primes below 200.\n")
end
