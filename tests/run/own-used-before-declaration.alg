begin
  comment own variables and arrays used in a procedure declared before them;
  procedure p; begin c := c + 1; a[c] := a[c] + c * c; outinteger(1, a[c]) end;
  own integer c;
  own integer array a[1:3];
  p; p; p; outinteger(1, c);
  outstring(1, "\n")
end
