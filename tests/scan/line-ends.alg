begin comment line ends: carriage return alone (lines 1, 2),  carriage return and newline (3, 4), newline (5), an empty line  of each kind (6, 7, 8);
  real x;
  x := 1;


  x := $ 2
  y := "a"end