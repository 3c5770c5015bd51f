begin real x;
  x := comment bad; 1;
  x := 2
end;
comment never ends
