begin
  comment The pseudo procedure print writes one line per argument: a lone
    variable with its name, an expression just as its value, strings as
    their text, and arrays element by element with their subscripts;
  integer i, j;
  real x;
  Boolean b;
  integer array a[1:3];
  real array m[0:1, -1:0];

  procedure show(s, v); string s; real array v;
    print(s, v);

  i := 42; x := 2.5; b := true;
  for j := 1, 2, 3 do a[j] := j * j;
  for i := 0, 1 do for j := -1, 0 do m[i, j] := i + j / 4;
  i := 42;
  print(i, x, b);
  print(i + 1, x / 2, !b, 1#20, 1 / 3);
  print("a string", a);
  print(m);
  show("formal string", m);
  print(1)
end
