comment leading comment it's $ "odd;
begin comment after begin; real x;
  comment after a semicolon; comment and another;
  x := 1;
  begin x := 2 end of inner block;
  begin x := 3 end x := 4;
  x := 5
end of program
