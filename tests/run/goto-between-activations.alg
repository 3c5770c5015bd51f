begin
  comment jumps between activations of the same recursive procedure and between nested loop bodies;
  integer cnt;
  procedure r(n, l); value n; integer n; label l;
  begin integer i;
    for i := 1 step 1 until 3 do begin
      cnt := cnt + 1;
      if n = 3 then go to l;
      if i = 2 & n = 1 then begin integer j; j := n; r(j + 1, cont) end
      else r(n + 1, cont);
      outinteger(1, n * 10 + i);
      cont:
    end;
    outstring(1, "/")
  end;
  cnt := 0;
  r(1, stop1);
  outstring(1, "ret");
  stop1: outinteger(1, cnt);
  outstring(1, "\n");
  begin integer i, j, k;
    for i := 1 step 1 until 3 do begin
      switch sw := skip, nexti, quit;
      k := 0;
      for j := 1 step 1 until 4 do begin
        again: k := k + 1;
        if k > 20 then go to quit;
        if j = i then go to sw[1 + k % 3];
        outinteger(1, i * 100 + j * 10 + k)
      end;
      outstring(1, "!");
      skip: outstring(1, "s");
      nexti: outstring(1, ";")
    end;
    quit: outinteger(1, i); outinteger(1, j); outinteger(1, k)
  end;
  outstring(1, "\n");
  comment a go to inside a for body to a label of the same body, and a while loop restarted by a jump;
  begin integer i, n, t;
    t := 0;
    for i := 1 step 1 until 5 do begin
      n := 0;
      top: n := n + 1;
      if n < i then go to top;
      t := t + n
    end;
    outinteger(1, t);
    n := 0;
    again: for i := n while i < 10 do begin n := n + 3; if n = 6 then go to again; i := i end;
    outinteger(1, n); outinteger(1, i)
  end;
  outstring(1, "\n")
end
