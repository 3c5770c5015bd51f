begin
  comment eight queens with go to out of nested for statements and procedures;
  integer array col[1:8]; Boolean array row[1:8], d1[2:16], d2[-7:7];
  integer sol, i;
  procedure place(k); value k; integer k;
  begin integer r;
    for r := 1 step 1 until 8 do
      if row[r] & d1[k + r] & d2[k - r] then begin
        col[k] := r; row[r] := d1[k + r] := d2[k - r] := false;
        if k = 8 then begin
          sol := sol + 1;
          if sol = 1 | sol = 92 then begin
            for i := 1 step 1 until 8 do outinteger(1, col[i]); outstring(1, "\n") end;
          if sol = 50 then go to done50
        end else place(k + 1);
        row[r] := d1[k + r] := d2[k - r] := true
      end
  end;
  for i := 1 step 1 until 8 do row[i] := true;
  for i := 2 step 1 until 16 do d1[i] := true;
  for i := -7 step 1 until 7 do d2[i] := true;
  sol := 0;
  place(1);
  done50: outinteger(1, sol);
  comment the flags were left as they were at the jump;
  i := 0; for sol := 1 step 1 until 8 do if !row[sol] then i := i + 1;
  outinteger(1, i);
  outstring(1, "\n")
end
