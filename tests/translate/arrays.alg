begin integer n;
  n := 3;
  begin real array a, b, c[1:n], d[0:1, -2:n + 1];
    own integer k;
    own Boolean array f[-5:5], g[1:2];
    integer array m[1:2.5];
    a[1] := k
  end
end
