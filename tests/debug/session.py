#!/usr/bin/env python3
"""A gdb session with the Algol commands on a program built with olcc -g.

session.py --build DIR --source DIR --work DIR [--cmake CMAKE]
           [--translation literal|optimizing] CASE

builds the case's program in the translation, runs gdb -batch with the case's
commands, and checks that the lines the case expects come in the output in
their order (a line beginning with ~ is a regular expression).  The case
`installed' installs the build tree under a fresh prefix first and uses the
installed olcc, object and extension.  Exits 77 (skipped) where gdb, its
Python or process tracing is missing.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

SKIP = 77

# Each case: (program, gdb commands, expected lines[, environment]).  Where gdb gives up a
# command with an error, -ex goes on with the next, so a case can try
# several errors in a row.
CASES = {
    # At a line: value parameter, parameter called by name, array parameter
    # and its elements by Algol subscripts, the procedure's own variables
    # (live C locals in the optimizing translation, after two rounds of the
    # loop) and those of the program around it; $algol in the condition of
    # a breakpoint and in an expression.
    "line": (
        "mean.alg",
        [
            "break mean.alg:9 if $algol(\"k\") == 3",
            "run",
            "algol print n",
            "algol print scale",
            "algol print k",
            "algol print s",
            "algol print a[2]",
            "algol print a[k + 1]",
            "algol print a",
            "algol print data[i - 1]",
            "algol print factor",
            "algol bt",
            "algol print nothing",
            "algol print n[1]",
            "algol print a[5]",
            "algol print a[1, 2]",
            "algol print a[k",
            "algol print 3",
            "print $algol(\"s\") * 2 + $algol(\"a[k]\")",
            "print $algol(\"a\")",
        ],
        [
            "9\t         s := s + a[k];",
            "n = 4",
            "scale = 0.5",
            "k = 3",
            "s = 5",
            "a[2] = 4",
            "a[4] = 16",
            "real array a[1:4]",
            "a[1:4] = 1 4 9 16",
            "data[4] = 16",
            "factor = 0.5",
            "#0  mean at mean.alg:9",
            "#1  main_program at mean.alg:18",
            'no Algol name "nothing" is visible here',
            "n is not an array",
            "subscript 5 out of bounds 1:4 in dimension 1",
            "array of 1 dimensions used with 2 subscripts",
            "usage: algol print NAME or algol print NAME[SUBSCRIPTS]",
            "usage: algol print NAME or algol print NAME[SUBSCRIPTS]",
            "$1 = 19",
            "a is an array: give its subscripts",
        ],
    ),
    # A fault stops the program after its message, before it exits, with
    # its procedures and variables at hand; continue ends it.
    "fault": (
        "mean.alg",
        [
            "run",
            "algol bt",
            "algol bt 1",
            "algol bt x",
            "algol print k",
            "algol print n",
            "algol print a[k]",
            "info frame",
            "continue",
            "algol bt",
        ],
        [
            "3.75 fault: subscript 5 out of bounds 1:4 in dimension 1",
            "The program stopped at its fault, before it exits: in mean at mean.alg:9",
            "#0  mean at mean.alg:9",
            "#1  main_program at mean.alg:19",
            "#0  mean at mean.alg:9",
            "(more activations follow: algol bt N shows N)",
            "usage: algol bt [N], N a positive number",
            "k = 5",
            "n = 5",
            "subscript 5 out of bounds 1:4 in dimension 1",
            "~.* in (mean_3(_v)?|_sigma_1) \\(.*",
            "~\\[Inferior 1 \\(process [0-9]+\\) exited with code 01\\]",
            "the program is not running",
        ],
    ),
    # A fault the runtime meets as a signal (real division by zero).
    "signal": (
        "divide.alg",
        ["run", "algol bt", "algol print x", "algol print y", "algol print a", "continue"],
        [
            "0.25 fault: real division by zero",
            "The program stopped at its fault, before it exits: in ratio at divide.alg:3",
            "#0  ratio at divide.alg:3",
            "#1  main_program at divide.alg:7",
            "x = 0.25",
            "y = 0",
            "a = 0.25",
            "~\\[Inferior 1 \\(process [0-9]+\\) exited with code 01\\]",
        ],
    ),
    # An actual parameter whose evaluation traps (a real division by zero,
    # a signal): the call is taken back before the runtime's handler runs,
    # and the program goes on as if nothing had happened.
    "trap": (
        "byname.alg",
        ["algol break first", "run", "algol print x", "algol print ok", "algol print x", "continue"],
        [
            "the actual parameter cannot be evaluated here: an arithmetic fault (division by zero or overflow)",
            "ok = false",
            "the actual parameter cannot be evaluated here: an arithmetic fault (division by zero or overflow)",
            "0 [Inferior 1 (process *) exited normally]",
        ],
    ),
    # A runaway recursion (on a small stack): the innermost procedure and the
    # ones around it.  Where the stack ends decides where the innermost one
    # stands: still in its heading (line 2: it has only begun, and the names
    # are its caller's) or in its body (line 3, calling a function of the
    # runtime, where the optimizing translation's f keeps no record); the
    # runtime's report says the same line.
    "overflow": (
        "runaway.alg",
        ["run", "algol bt 2", "algol print n", "continue"],
        [
            "fault: stack overflow",
            "~The program stopped at its fault, before it exits: in f at runaway.alg:[23]",
            "~#0  f at runaway.alg:[23]",
            "#1  f at runaway.alg:3",
            "(more activations follow: algol bt N shows N)",
            "~n = [0-9]+",
            "~\\[Inferior 1 \\(process [0-9]+\\) exited with code 01\\]",
        ],
        {"ALGOL_STACK": "1M"},
    ),
    # Every kind of quantity, a procedure inside a procedure (the outer
    # one's names through its record), a name hidden by an inner one, an own
    # variable, and an actual parameter whose evaluation faults, which leaves
    # the program as it was.  In the optimizing translation inner keeps no
    # record (its variables are C locals, in a copy of its function written
    # in line in show's): the break stops at its first statement (line 13),
    # the literal translation's at the begin of its body (line 11); show's
    # frame, selected, shows show's names.
    "names": (
        "kinds.alg",
        [
            "algol break nosuch",
            "algol break outreal",
            "algol break inner",
            "run",
            "algol print k",
            "algol print r",
            "algol print m",
            "algol print f",
            "algol print s",
            "algol print l",
            "algol print flags",
            "algol print grid",
            "algol print grid[1, 3]",
            "algol print table[1, k - 6]",
            "algol print ready",
            "algol print calls",
            "algol print pick",
            "algol print j",
            "algol locals",
            "algol bt",
            "up",
            "algol print k",
            "continue",
            "algol print pick",
            "algol print k",
            "algol print m",
            "algol print calls",
            "algol bt",
            "continue",
        ],
        [
            'no Algol procedure "nosuch" in this program',
            'no Algol procedure "outreal" in this program',
            "~Breakpoint [0-9.]+, inner_8(_v)? \\(.*kinds.alg:1[13]",
            "k = 9",
            "r = 2.5",
            "m = 8",
            "f = twice",
            "s = sw",
            "l = a label",
            "Boolean array flags[1:3]",
            "flags[1:3] = false true false",
            "integer array grid[0:1, 1:3]",
            "grid[0, 1:3] = 0 0 0",
            "grid[1, 1:3] = 0 0 13",
            "grid[1, 3] = 13",
            "table[1, 3] = 13",
            "ready = true",
            "calls = 1",
            "the actual parameter cannot be evaluated here: subscript 5 out of bounds 1:2 in dimension 1",
            "j = 5",
            "inner:",
            "integer k = 9  (value parameter)",
            "~  Boolean found = (true|false)",
            "show:",
            "real r = 2.5  (value parameter)",
            "integer m = 8  (called by name)",
            "procedure f = twice  (called by name)",
            "label l  (called by name)",
            "switch s = sw  (called by name)",
            "Boolean array flags[1:3]  (parameter)",
            "integer array grid[0:1, 1:3]  (parameter)",
            "pick: the actual parameter cannot be evaluated here: subscript 5 out of bounds 1:2 in dimension 1"
            "  (called by name)",
            "integer k = 8  (hidden by an inner k)",
            "main_program:",
            "Boolean array marks[1:3]",
            "integer array table[0:1, 1:3]",
            "real array v[1:2]",
            "integer k = 7  (hidden by an inner k)",
            "integer j = 5",
            "Boolean ready = true",
            "own variables:",
            "own integer calls = 1",
            "~#0  inner at kinds.alg:1[13]",
            "#1  show at kinds.alg:18",
            "#2  main_program at kinds.alg:29",
            "k = 8",
            "~Breakpoint [0-9.]+, inner_8(_v)? \\(.*kinds.alg:1[13]",
            "pick = 0.25",
            "k = 7",
            "m = 6",
            "calls = 2",
            "#2  main_program at kinds.alg:31",
            "10 9 0.25 [Inferior 1 (process *) exited normally]",
        ],
    ),
    # Procedures that keep no record in the optimizing translation: one
    # without parameters (called through the runtime, as the actual
    # parameter of outinteger), and one called by another, both written in
    # line by the C compiler; $algol in a condition there.  Each sees the
    # names of its own scope, not those of its caller.  Stopped in its
    # heading, a procedure has not set up its parameters: the literal
    # translation's has no record yet (its caller's names are seen), the
    # optimizing one's says so.
    "lean": (
        "lean.alg",
        [
            "algol break next",
            "run",
            "algol bt",
            "algol locals",
            "tbreak lean.alg:5",
            "continue",
            "algol print x",
            'break lean.alg:6 if $algol("x") == 4',
            "continue",
            "algol bt",
            "algol print x",
            "algol print n",
            "algol print a",
            "up",
            "algol print b",
            "algol print x",
            "continue",
        ],
        [
            "#0  next at lean.alg:4",
            "#1  main_program at lean.alg:13",
            "next:",
            "~  integer t = .*",
            "main_program:",
            "integer n = 3",
            '~(no Algol name "x" is visible here|x is not set up yet: its procedure has only begun)',
            "~Breakpoint [0-9.]+, sq_3(_v)? \\(.*lean.alg:6",
            "#0  sq at lean.alg:6",
            "#1  norm at lean.alg:9",
            "#2  main_program at lean.alg:14",
            "x = 4",
            "n = 4",
            'no Algol name "a" is visible here',
            "b = 4",
            'no Algol name "x" is visible here',
            "4 5 [Inferior 1 (process *) exited normally]",
        ],
    ),
    # gdb's own print of Algol names (optimizing translation): a procedure's
    # variable, its value parameter and a variable of the program, each a C
    # local that carries its Algol name.
    "plain": (
        "mean.alg",
        ["break mean.alg:9 if k == 3", "run", "print k", "print s", "print n", "up", "print i", "kill"],
        [
            "~Breakpoint [0-9.]+, mean_3(_v)? \\(.*mean.alg:9",
            "~\\$1 = 3",
            "~\\$2 = 5",
            "~\\$3 = 4",
            "~\\$4 = 5",
        ],
    ),
    # Without the user's consent (auto-load safe-path) gdb declines the
    # extension and says how to allow it; nothing is loaded behind its back.
    "consent": (
        "divide.alg",
        ["algol bt"],
        [
            '~warning: File ".*/algol60/gdb/algol60-gdb.py" auto-loading has been declined .*',
            "~\\s*add-auto-load-safe-path .*/algol60/gdb/algol60-gdb.py",
            'Undefined command: "algol".  Try "help".',
        ],
    ),
    # An installation under a prefix of its own: the installed object names
    # the installed extension.
    "installed": (
        "divide.alg",
        ["run", "algol bt"],
        [
            "The program stopped at its fault, before it exits: in ratio at divide.alg:3",
            "#0  ratio at divide.alg:3",
        ],
    ),
}


def matches(expected, line):
    if expected.startswith("~"):
        return re.fullmatch(expected[1:], line) is not None
    if "(process *)" in expected:
        pattern = re.escape(expected).replace(re.escape("(process *)"), "\\(process [0-9]+\\)")
        return re.fullmatch(pattern, line.strip()) is not None
    return line.strip() == expected.strip()


def check(output, expected):
    """The expected lines that are missing, in order, from output."""
    lines = output.splitlines()
    pos = 0
    for want in expected:
        while pos < len(lines) and not matches(want, lines[pos]):
            pos += 1
        if pos == len(lines):
            return want
        pos += 1
    return None


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kw)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True, help="the build tree")
    ap.add_argument("--source", required=True, help="the folder of the test programs")
    ap.add_argument("--work", required=True)
    ap.add_argument("--cmake", default="cmake", help="the cmake that installs (case installed)")
    ap.add_argument("--translation", choices=("literal", "optimizing"), default="literal")
    ap.add_argument("case", choices=sorted(CASES))
    args = ap.parse_args()

    gdb = shutil.which("gdb")
    if gdb is None:
        print("gdb not found: skipped")
        return SKIP
    if run([gdb, "-batch", "-nx", "-ex", "python print('python ok')"]).stdout.find("python ok") < 0:
        print("gdb has no Python: skipped")
        return SKIP

    program, commands, expected = CASES[args.case][:3]
    case_env = CASES[args.case][3] if len(CASES[args.case]) > 3 else {}
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    shutil.copy(os.path.join(args.source, program), args.work)

    bin_dir = os.path.join(args.build, "bin")
    scripts = os.path.join(args.build, "share", "algol60", "gdb")
    if args.case == "installed":
        prefix = os.path.join(args.work, "prefix")
        done = run([args.cmake, "--install", args.build, "--prefix", prefix])
        if done.returncode != 0:
            print(done.stdout)
            print("FAIL: cmake --install")
            return 1
        bin_dir = os.path.join(prefix, "bin")
        libs = [os.path.join(root, "algol60-gdb.o") for root, _, files in os.walk(prefix) if "algol60-gdb.o" in files]
        if len(libs) != 1:
            print("FAIL: installed algol60-gdb.o: %s" % libs)
            return 1
        scripts = os.path.join(prefix, "share", "algol60", "gdb")
        named = open(libs[0], "rb").read()
        if (os.path.join(scripts, "algol60-gdb.py").encode() + b"\0") not in named:
            print("FAIL: the installed object does not name the installed extension")
            return 1

    # olcc -g links the object that names the extension (lib/algol60-gdb.o)
    build = [os.path.join(bin_dir, "olcc"), "-g", program, "-o", "prog"]
    if args.translation == "optimizing":
        build.insert(2, "--optimize")
    done = run(build, cwd=args.work)
    if done.returncode != 0:
        print(done.stdout)
        print("FAIL: %s" % " ".join(build))
        return 1
    script = os.path.join(scripts, "algol60-gdb.py").encode() + b"\0"
    if script not in open(os.path.join(args.work, "prog"), "rb").read():
        print("FAIL: the program does not name %s" % script.decode())
        return 1

    cmd = [gdb, "-batch", "-nx"]
    if args.case != "consent":
        cmd += ["-iex", "add-auto-load-safe-path " + scripts]
    for c in commands:
        cmd += ["-ex", c]
    cmd.append("./prog")
    env = dict(os.environ, LC_ALL="C", **case_env)
    # the leak check of a sanitizer build cannot run under a tracer
    env["ASAN_OPTIONS"] = ":".join(x for x in (os.environ.get("ASAN_OPTIONS", ""), "detect_leaks=0") if x)
    try:
        done = run(cmd, cwd=args.work, env=env, stdin=subprocess.DEVNULL, timeout=300)
    except subprocess.TimeoutExpired:
        print("FAIL: gdb did not finish")
        return 1
    output = done.stdout
    with open(os.path.join(args.work, "session.txt"), "w") as f:
        f.write(output)
    if "ptrace" in output and "Inferior 1" not in output and args.case != "consent":
        print(output)
        print("gdb cannot trace processes here: skipped")
        return SKIP
    missing = check(output, expected)
    if missing is not None:
        print(output)
        print("FAIL: the session lacks, in its place: %s" % missing)
        return 1
    print("ok: %s (%s)" % (args.case, args.translation))
    return 0


if __name__ == "__main__":
    sys.exit(main())
