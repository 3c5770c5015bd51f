begin
  comment labels and switches declared in blocks nested in for statements, jumps out of depth;
  integer i, j, k, t;
  t := 0;
  for i := 1 step 1 until 4 do
  begin integer array w[0:i];
    switch s := l1, l2, if i > 2 then l3 else l1, outer;
    procedure jump(n); value n; integer n;
    begin
      procedure deeper(m); value m; integer m;
        if m = 0 then go to s[n] else deeper(m - 1);
      deeper(i)
    end;
    for j := 0 step 1 until i do w[j] := i * j;
    jump(i);
    l1: t := t + 1; outstring(1, "l1"); go to next;
    l2: t := t + 10; outstring(1, "l2"); go to next;
    l3: t := t + 100; outstring(1, "l3");
    next: outinteger(1, w[i])
  end;
  outer: outinteger(1, t); outinteger(1, i);
  outstring(1, "\n");
  comment jump from within three nested for statements and a procedure to a label of an outer block;
  begin integer c;
    procedure search(target); value target; integer target;
    begin
      for i := 1 step 1 until 5 do
        for j := i step 1 until 5 do
          for k := j step 1 until 5 do begin
            c := c + 1;
            if i * j * k = target then go to found
          end;
      outstring(1, "none");
      go to fin
    end;
    c := 0; search(24);
    found: outinteger(1, i); outinteger(1, j); outinteger(1, k); outinteger(1, c);
    c := 0; search(7);
    fin: outinteger(1, c)
  end;
  outstring(1, "\n");
  comment a label parameter passed down several levels, the jump made in an inner block;
  begin
    procedure p1(l, d); value d; label l; integer d;
    begin integer x; x := d;
      if d = 0 then begin real y; y := x; begin go to l end end
      else p1(l, d - 1);
      outstring(1, "notreached")
    end;
    for i := 1, 2 do begin
      p1(back, 3 + i);
      outstring(1, "no");
      back: outinteger(1, i)
    end
  end;
  outstring(1, "\n")
end
