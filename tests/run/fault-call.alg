begin
  comment The standard procedure fault ends the program with its message
    and the value of its second parameter;
  real procedure root(x); value x; real x;
  begin
    if x < 0 then fault("negative argument", x);
    root := sqrt(x)
  end;

  outreal(1, root(2.25));
  outreal(1, root(-2.5));
  outstring(1, "not reached\n")
end
