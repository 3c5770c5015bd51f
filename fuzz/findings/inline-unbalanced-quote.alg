begin
  inline("char *s = \"abc;")
end
