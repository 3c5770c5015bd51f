#!/usr/bin/env python3
"""Large Algol 60 programs for timing the translator at scale.

    gen.py SHAPE N > prog.alg

SHAPE is one of
    flat    N lines of statements in one block, no procedures
    procs   N procedures of 10 lines each (about 10 N lines)
    idents  N variables declared in one block, each used once
    nested  N procedures nested in each other
    line    one line of N statements (about 40 N bytes)
"""
import sys


def flat(n, out):
    out.write("begin integer i, j, k; real x, y; real array a[1:100];\n")
    for k in range(n):
        if k % 4 == 0:
            out.write(f"  x := x + a[{k % 100 + 1}] * {k} - y / (i + 1);\n")
        elif k % 4 == 1:
            out.write(f"  if x > {k} then j := j + 1 else k := k - i;\n")
        elif k % 4 == 2:
            out.write(f"  for i := 1 step 1 until {k % 7 + 1} do y := y + i;\n")
        else:
            out.write(f"  a[{k % 100 + 1}] := x * y;\n")
    out.write("  outreal(1, x)\nend\n")


def procs(n, out):
    out.write("begin integer i; real s;\n")
    for k in range(n):
        out.write(f"  real procedure p{k}(u, v); value u; real u; integer v;\n")
        out.write("  begin real t; integer m;\n")
        out.write("    t := u * 2;\n")
        out.write(f"    for m := 1 step 1 until v do t := t + m / {k + 1};\n")
        out.write("    if t > 100 then t := t - 100;\n")
        out.write(f"    s := s + t;\n")
        out.write("    i := i + 1;\n")
        out.write(f"    p{k} := t + {k % 10}\n")
        out.write("  end;\n")
        out.write("\n")
    out.write("  s := 0;\n")
    for k in range(0, n, max(1, n // 1000)):
        out.write(f"  s := s + p{k}(s, 3);\n")
    out.write("  outreal(1, s)\nend\n")


def idents(n, out):
    out.write("begin\n")
    for k in range(0, n, 10):
        names = ", ".join(f"v{j}" for j in range(k, min(n, k + 10)))
        out.write(f"  integer {names};\n")
    for k in range(n):
        out.write(f"  v{k} := {k};\n")
    out.write("  outinteger(1, v0)\nend\n")


def nested(n, out):
    out.write("begin integer s;\n")
    for k in range(n):
        ind = "  " * (k + 1)
        out.write(f"{ind}procedure p{k}(x); value x; integer x;\n")
        out.write(f"{ind}begin integer y;\n")
    for k in reversed(range(n)):
        ind = "  " * (k + 1)
        call = f"p{k + 1}(x + 1)" if k + 1 < n else "s := s + x"
        out.write(f"{ind}  y := x; {call}\n")
        out.write(f"{ind}end{';' if k > 0 else ';'}\n")
    out.write("  s := 0; p0(1);\n  outinteger(1, s)\nend\n")


def line(n, out):
    out.write("begin integer i, j; real x; real array a[1:100];\n")
    for k in range(n):
        out.write(f"x := x + a[{k % 100 + 1}] * {k % 1000}; ")
    out.write("\n  outreal(1, x)\nend\n")


def main():
    shapes = {"flat": flat, "procs": procs, "idents": idents, "nested": nested, "line": line}
    if len(sys.argv) != 3 or sys.argv[1] not in shapes:
        sys.exit(__doc__)
    out = sys.stdout
    shapes[sys.argv[1]](int(sys.argv[2]), out)


if __name__ == "__main__":
    main()
