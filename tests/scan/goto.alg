begin integer go    to;
L: go    to := 1;
  goto L; go to L; go  to L;
  go   to L
end
