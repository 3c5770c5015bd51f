begin
  comment Jensen's device.

    A parameter called by name is not a value but a rule: every use of it
    inside the procedure evaluates the actual parameter again, in the
    caller's environment.  Passing a variable and an expression that uses
    that variable therefore lets one procedure sum any series:
      sum(k, 1, n, t)  adds t for k = 1, 2, ..., n
    because sum assigns to k (its first parameter, called by name) and then
    evaluates t (its last, also by name) with the new k.

    Below, one procedure sum computes the sum of the first hundred numbers,
    a partial sum of the harmonic series, the inner product of two vectors
    and, calling itself in its own summand, the sum of all elements of a
    matrix;
  integer i, j;
  real array x, y[1:4];
  real array m[1:3, 1:3];

  real procedure sum(k, lo, hi, t); value lo, hi; integer k, lo, hi; real t;
  begin
    real s;
    s := 0;
    for k := lo step 1 until hi do s := s + t;
    sum := s
  end sum;

  for i := 1 step 1 until 4 do
  begin x[i] := i; y[i] := 5 - i end;
  for i := 1 step 1 until 3 do
    for j := 1 step 1 until 3 do m[i, j] := i * j;

  outstring(1, "1 + 2 + ... + 100 = ");
  outreal(1, sum(i, 1, 100, i));
  outstring(1, "\n1 + 1/2 + ... + 1/10 = ");
  outreal(1, sum(i, 1, 10, 1 / i));
  outstring(1, "\nx . y = ");
  outreal(1, sum(i, 1, 4, x[i] * y[i]));
  outstring(1, "\nsum of m = ");
  outreal(1, sum(i, 1, 3, sum(j, 1, 3, m[i, j])));
  outstring(1, "\n")
end
