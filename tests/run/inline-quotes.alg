begin
  comment The C text of inline may hold double quotes in character
    literals and strings, and the layout copies it as it stands;
  integer i;
  inline("char q = '\"', b = '\\\"'; if (q == b) dsa_0->i_3 = 2; else dsa_0->i_3 = 1;");
  outinteger(1, i);
  inline("{ const char *s = \"say \\\"hi\\\"\"; (void)s; }");
  outstring(1, "\n")
end
