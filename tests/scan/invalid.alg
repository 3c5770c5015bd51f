begin real xy;
  x $ y := 1;
  xy := 2 ? @ _ ~ { } \ ' `
end
