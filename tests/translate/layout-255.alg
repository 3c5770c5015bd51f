begin
  outstring(1, "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\"\\");
  outstring(1, "abcdefghijklmnopqrstuvwxyzABC\"xyz");
  inline("stack_top = stack_top; active_dsa->proc = \"abcdef\";");
  inline("active_dsa=active_dsa->parent->parent->parent->parent->parent;")
end
