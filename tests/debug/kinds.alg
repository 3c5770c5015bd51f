begin
   integer procedure twice(j); value j; integer j;
      twice := 2 * j;
   procedure show(r, m, f, l, s, flags, grid, pick);
      value r; real r; integer m; integer procedure f; label l; switch s;
      Boolean array flags; integer array grid; real pick;
   begin
      own integer calls;
      integer k;
      procedure inner(k); value k; integer k;
      begin
         Boolean found;
         found := k > r;
         outinteger(1, k + calls)
      end;
      calls := calls + 1;
      k := m;
      inner(k + 1);
      if r > 3 then outreal(1, pick)
   end;
   Boolean array marks[1:3];
   integer array table[0:1, 1:3];
   real array v[1:2];
   integer k, j;
   Boolean ready;
   switch sw := done;
   k := 7; j := 5; ready := true;
   marks[2] := true; table[1, 3] := 13; v[1] := 0.25; v[2] := 0.001;
   show(2.5, k + 1, twice, done, sw, marks, table, v[j]);
   j := 3;
   show(4, k - 1, twice, done, sw, marks, table, v[j - 2]);
done:
end
