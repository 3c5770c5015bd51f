begin
  inline("char c = '\"';")
end
