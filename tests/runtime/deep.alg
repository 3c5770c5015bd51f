begin integer n;
   integer procedure depth(n); value n; integer n; depth := if n = 0 then 0 else depth(n - 1) + 1;
   ininteger(0, n); outstring(1, "depth "); outinteger(1, depth(n))
end
