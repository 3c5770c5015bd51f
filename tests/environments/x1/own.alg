begin
  comment A program's own procedure takes the place of the environment's
    procedure of the same name: here available, as in the X1 version of
    Quinio, and a FLOT of two parameters;
  integer nt;
  integer procedure available; available := 20000;
  procedure FLOT(n, x); value n, x; integer n; real x;
  begin PRINTTEXT("FLOT("); print(n); PRINTTEXT(") ") end;
  nt := entier(sqrt((available - 1000) % 36) - 1) % 2 * 2 + 1;
  print(nt); NLCR;
  FLOT(12, 3.5); FIXT(2, 1, 3.5); NLCR
end
