#!/usr/bin/env python3
"""Random loops over arrays, for the loops that olpran -O checks before
they run.

    loops.py SEED > PROG.alg

Arrays with random bounds, then a few for statements with random first
values, steps (up or down by one or two) and limits near the bounds,
whose statements subscript with the controlled variable, other variables
and constants, sometimes inside conditional statements or inner loops, and
sometimes assign a variable they subscript with.  Many subscripts fall
outside the bounds, so many programs end with a fault.  The program's
answer is not known here: loops.sh compares the two translations."""
import random
import sys


def program(seed):
    r = random.Random(seed)
    lo1, hi1 = r.randint(-3, 2), r.randint(3, 8)
    lo2, hi2 = r.randint(-2, 1), r.randint(2, 6)
    lines = ["begin", "  integer i, j, k, n, m, s;",
             f"  integer array a[{lo1}:{hi1}], b[{lo2}:{hi2}, {lo1}:{hi1}];",
             f"  for k := {lo1} step 1 until {hi1} do a[k] := k * 3 - 1;",
             f"  for i := {lo2} step 1 until {hi2} do"
             f" for k := {lo1} step 1 until {hi1} do b[i, k] := i * 10 + k;",
             "  s := 0;"]

    def sub1():
        return r.choice(["k", "k", "i", "j", str(r.randint(lo1 - 1, hi1 + 1))])

    def sub2():
        return r.choice(["i", "j", "k", str(r.randint(lo2 - 1, hi2 + 1))])

    for _ in range(r.randint(2, 5)):
        step = r.choice([1, 1, 2, -1, -2])
        if step > 0:
            first, limit = r.randint(lo1 - 1, lo1 + 2), r.randint(hi1 - 2, hi1 + 1)
        else:
            first, limit = r.randint(hi1 - 2, hi1 + 1), r.randint(lo1 - 1, lo1 + 2)
        lines.append(f"  i := {r.randint(lo2 - 1, hi2 + 1)}; j := {r.randint(lo1 - 1, hi1 + 1)};"
                     f" n := {limit}; m := 0;")
        body = []
        for _ in range(r.randint(1, 3)):
            kind = r.random()
            if kind < 0.4:
                body.append(f"s := s + a[{sub1()}]")
            elif kind < 0.6:
                body.append(f"b[{sub2()}, {sub1()}] := s - k")
            elif kind < 0.75:
                body.append(f"if a[{sub1()}] > {r.randint(0, 10)} then s := s + b[{sub2()}, {sub1()}]"
                            " else m := m + 1")
            elif kind < 0.85:
                body.append(r.choice(["j := j + 1", "i := i - 1", "m := m + k"]))
            else:
                body.append(f"for m := 1 step 1 until 2 do s := s + a[{sub1()}] * m")
        limit_text = r.choice(["n", str(limit)])
        lines.append(f"  for k := {first} step {step} until {limit_text} do begin "
                     + "; ".join(body) + " end;")
        lines.append("  outinteger(1, s); outinteger(1, m);")
    lines.append(f"  outinteger(1, a[{lo1}] + b[{lo2}, {hi1}])")
    lines.append("end")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.stdout.write(program(int(sys.argv[1])))
