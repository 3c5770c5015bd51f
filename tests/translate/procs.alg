begin real y; integer array v[1:3];
  real procedure f(a, b, k, arr, s, lab, p);
    value a, k, arr; real a, b; integer k; integer array arr;
    string s; label lab; procedure p;
  begin
    f := a + b + k;
    b := 2
  end;
  y := f(1, y, 1, v, "txt", L, f);
L: y := f(0.0, y + 1, 1.0, v, "a", L, f)
end
