begin
  comment variables named as C keywords, as names of the runtime's header
    and of the C library, each in a procedure of its own, passed by name,
    as a controlled variable, and in the program;
  integer int, char, double, auto, register, print, fault, linux, unix, main, kase, retval;
  integer u, type, line, file, vector, lval, setjmp, less, expi, errno, stdin, EOF, sin, sqrt, NULL, r, s1;
  real L, U, a, b;
  integer procedure twice(x); integer x; twice := x + x;
  integer procedure sum(k, n, term); value n; integer k, n, term;
  begin integer total, int, retval, kase;
    total := 0; kase := 1;
    for k := 1 step 1 until n do total := total + term;
    int := total; retval := int * kase;
    sum := retval
  end;
  procedure each(print, fault); value print; integer print, fault;
  begin integer linux, unix, errno;
    linux := print; unix := fault; errno := linux + unix;
    outinteger(1, errno)
  end;
  int := 1; char := 2; double := 3; auto := 4; register := 5; print := 6; fault := 7;
  linux := 8; unix := 9; main := 10; kase := 11; retval := 12;
  u := 13; type := 14; line := 15; file := 16; vector := 17; lval := 18; setjmp := 19;
  less := 20; expi := 21; errno := 22; stdin := 23; EOF := 24; sin := 25; sqrt := 26; NULL := 27;
  r := 28; s1 := 29; L := 0.5; U := 1.5; a := 2; b := 3;
  outinteger(1, int + char + double + auto + register + print + fault + linux + unix + main + kase + retval);
  outinteger(1, u + type + line + file + vector + lval + setjmp + less + expi + errno + stdin + EOF + sin + sqrt + NULL + r + s1);
  outreal(1, L + U + a * b);
  outinteger(1, sum(kase, 4, kase * retval));
  outinteger(1, twice(main));
  for line := 1 step 1 until 3 do outinteger(1, twice(line));
  each(int, char)
end
