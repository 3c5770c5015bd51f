begin integer i; real y; Boolean bb;
  own real array oa[1:2]; Boolean array ob[1:2];
  switch sw := L1;
  real procedure F(z); value z; real z; F := z;
  Boolean procedure g(k, S, P, str, lv, bv, ra, ba);
    value lv, bv, ra, ba; integer k; switch S; real procedure P;
    string str; label lv; Boolean bv; real array ra; Boolean array ba;
  L2: begin procedure inner; g := true;
    k := k + 1;
    bb := bv;
    go to S[1];
    bb := g(k, S, P, str, lv, bv, ra, ba);
    y := P(1) + F(2);
    go to lv;
    go to L2
  end;
L1: bb := g(i, sw, F, "s", L1, true, oa, ob)
end
