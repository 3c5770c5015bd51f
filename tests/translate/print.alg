begin real x; integer i; Boolean b; real array A[1:2];
  print(x, i + 1, "abc", A);
  print(1);
  print(b);
  inline("");
  inline("if (\"a\"[0] == 'a') stack_\top = stack_top;")
end
