#!/usr/bin/env python3
"""olpran --caret beyond the table of caret.cases.

    caret.py color OLPRAN WORKDIR
        colours (-fdiagnostics-color, NO_COLOR, TERM, a terminal or not) and
        places inside an environment's declarations
    caret.py robust OLPRAN WORKDIR PROGRAM...
        damaged copies of the PROGRAMs: olpran ends in order, and every
        message has its place, its source line and a caret under its column
"""
import os
import pty
import random
import re
import subprocess
import sys

group, olpran, work = sys.argv[1], sys.argv[2], sys.argv[3]
seeds = sys.argv[4:]
os.makedirs(work, exist_ok=True)
failures = 0


def fail(text):
    global failures
    print("FAIL: " + text, file=sys.stderr)
    failures += 1


def write(name, text):
    with open(os.path.join(work, name), "w") as f:
        f.write(text)


# One error, then the summary, in both layouts.
ERROR_PROGRAM = "begin integer i;\n  i := 1\n  i := 2\nend\n"
B, R, E = "\33[01m\33[K", "\33[01;31m\33[K", "\33[m\33[K"
PLAIN = ("t.alg:2:9: error: missing semicolon, `else', or `end' after statement\n"
         "    2 |   i := 1\n"
         "      |         ^\n"
         "t.alg: error: one error detected on the first pass; translation terminated\n")
COLOURED = (B + "t.alg:2:9:" + E + " " + R + "error: " + E
            + "missing semicolon, `else', or `end' after statement\n"
            "    2 |   i := 1\n"
            "      |         " + R + "^" + E + "\n"
            + B + "t.alg:" + E + " " + R + "error: " + E
            + "one error detected on the first pass; translation terminated\n")


def env(**changes):
    e = {k: v for k, v in os.environ.items() if k not in ("NO_COLOR", "TERM")}
    e["TERM"] = "xterm"
    for k, v in changes.items():
        if v is None:
            e.pop(k, None)
        else:
            e[k] = v
    return e


def run(args, on_terminal=False, **changes):
    """olpran's status and standard error, read from a pipe or a terminal."""
    cmd = [olpran, "-t", "-o", "t.c"] + args + ["t.alg"]
    if not on_terminal:
        p = subprocess.run(cmd, cwd=work, env=env(**changes), stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE, text=True)
        return p.returncode, p.stderr
    master, slave = pty.openpty()
    p = subprocess.Popen(cmd, cwd=work, env=env(**changes), stdout=subprocess.DEVNULL, stderr=slave)
    os.close(slave)
    data = b""
    while True:
        try:
            chunk = os.read(master, 4096)
        except OSError:  # the terminal is closed once olpran has ended
            break
        if not chunk:
            break
        data += chunk
    os.close(master)
    return p.wait(), data.decode().replace("\r\n", "\n")


def color():
    write("t.alg", ERROR_PROGRAM)
    # (what, arguments, on a terminal, environment changes, expected stderr)
    cases = [
        ("always", ["--caret", "-fdiagnostics-color=always"], False, {}, COLOURED),
        ("always wins over NO_COLOR", ["--caret", "-fdiagnostics-color=always"], False, {"NO_COLOR": "1"}, COLOURED),
        ("-fdiagnostics-color alone", ["--caret", "-fdiagnostics-color"], False, {}, COLOURED),
        ("never on a terminal", ["--caret", "-fdiagnostics-color=never"], True, {}, PLAIN),
        ("-fno-diagnostics-color", ["--caret", "-fno-diagnostics-color"], True, {}, PLAIN),
        ("the last one counts", ["--caret", "-fdiagnostics-color=always", "-fdiagnostics-color=never"], False, {},
         PLAIN),
        ("auto into a pipe", ["--caret", "-fdiagnostics-color=auto"], False, {}, PLAIN),
        ("auto on a terminal", ["--caret", "-fdiagnostics-color=auto"], True, {}, COLOURED),
        ("default on a terminal", ["--caret"], True, {}, COLOURED),
        ("NO_COLOR on a terminal", ["--caret"], True, {"NO_COLOR": "1"}, PLAIN),
        ("empty NO_COLOR on a terminal", ["--caret"], True, {"NO_COLOR": ""}, COLOURED),
        ("TERM=dumb on a terminal", ["--caret"], True, {"TERM": "dumb"}, PLAIN),
        ("no TERM on a terminal", ["--caret"], True, {"TERM": None}, PLAIN),
        # the plain layout never changes
        ("always without --caret", ["-fdiagnostics-color=always"], True, {},
         "t.alg:3: missing semicolon, `else', or `end' after statement\n"
         "t.alg:4: one error detected on the first pass; translation terminated\n"),
        ("a wrong WHEN", ["--caret", "-fdiagnostics-color=sometimes"], False, {},
         "Invalid argument `sometimes' of -fdiagnostics-color; use auto, always or never\n"),
    ]
    for what, args, on_terminal, changes, want in cases:
        status, got = run(args, on_terminal, **changes)
        if status != 1:
            fail("%s: exit status %d, expected 1" % (what, status))
        if got != want:
            fail("%s: standard error\n%r\nexpected\n%r" % (what, got, want))

    # A warning is magenta, its caret too.
    write("t.alg", "begin integer i;\n  i := 1;\nend\n")
    M = "\33[01;35m\33[K"
    status, got = run(["--caret", "-fdiagnostics-color=always"])
    want = (B + "t.alg:3:1:" + E + " " + M + "warning: " + E + "unlabelled dummy statement [-Wdummy-statement]\n"
            "    3 | " + M + "end" + E + "\n"
            "      | " + M + "^~~" + E + "\n")
    if status != 0 or got != want:
        fail("warning: status %d, standard error\n%r\nexpected\n%r" % (status, got, want))

    # olcc puts an environment's declarations, their line ends made blanks, at
    # the head of line 1: a place in them is shown in their own file and line,
    # a place after them on the user's line 1 from its own first column.
    decls = "procedure A(x); real x; code;\nprocedure B(y); code;\n"
    write("decls.alg", decls)
    write("t.alg", decls.replace("\n", " ") + "begin real z;\n  y := 1; z := 2 + ; end\n")
    status, got = run(["--caret", "--declarations", os.path.join(work, "decls.alg")])
    d = os.path.join(work, "decls.alg")
    # (the heading's second message follows from its first and is left out;
    # the operand's `;' ends its statement, and a dummy one follows)
    want = (d + ":2:17: error: formal parameter `y' not specified\n"
            "    2 | procedure B(y); code;\n"
            "      |                 ^~~~\n"
            "t.alg:2:20: error: invalid use of delimiter `;' as expression operand\n"
            "    2 |   y := 1; z := 2 + ; end\n"
            "      |                    ^\n"
            "t.alg:2:22: warning: unlabelled dummy statement [-Wdummy-statement]\n"
            "    2 |   y := 1; z := 2 + ; end\n"
            "      |                      ^~~\n"
            "t.alg:2:3: error: identifier `y' not declared (see line 2)\n"
            "    2 |   y := 1; z := 2 + ; end\n"
            "      |   ^\n"
            "t.alg: error: 3 errors detected on the first pass; translation terminated\n")
    if status != 1 or got != want:
        fail("declarations: status %d, standard error\n%s\nexpected\n%s" % (status, got, want))
    good = "procedure A(x); real x; code;\n"
    write("good.alg", good)
    write("t.alg", good.replace("\n", " ") + "begin real z; z := ) end\n")
    status, got = run(["--caret", "--declarations", os.path.join(work, "good.alg")])
    want = ("t.alg:1:20: error: invalid use of delimiter `)' as expression operand\n"
            "    1 | begin real z; z := ) end\n"
            "      |                    ^\n")
    if status != 1 or not got.startswith(want):
        fail("declarations, line 1: status %d, standard error\n%s\nexpected first\n%s" % (status, got, want))


HEAD = re.compile(r"^[^ ]*?:(\d+):(\d+): (error|warning): ")
WHOLE = re.compile(r"^[^ ]*?(:\d+)?: (error|warning): ")
NOTE = re.compile(r"^[^ ]*?:\d+(:\d+)?: note: ")
SOURCE = re.compile(r"^ *(\d+) \| ")
CARET = re.compile(r"^ +\| ( *)\^~*$")
ESCAPE = re.compile(r"\x1b\[[0-9;]*m\x1b\[K")


def check_layout(name, status, err):
    """Each message: a head, and where it has a column the source line and
    a caret under that column; a note (a hint) is its head alone."""
    if status not in (0, 1):
        return fail("%s: exit status %d\n%s" % (name, status, err[-600:]))
    if "ERROR: " in err or "runtime error" in err or "nternal" in err:
        return fail("%s: %s" % (name, err[:300]))
    lines = ESCAPE.sub("", err).split("\n")[:-1]
    i = 0
    while i < len(lines):
        m = HEAD.match(lines[i])
        if m:
            src = SOURCE.match(lines[i + 1]) if i + 1 < len(lines) else None
            car = CARET.match(lines[i + 2]) if i + 2 < len(lines) else None
            if not src or not car or len(car.group(1)) + 1 != int(m.group(2)):
                return fail("%s: message without its source line and caret:\n%s" % (name, "\n".join(lines[i:i + 3])))
            i += 3
        elif WHOLE.match(lines[i]) or NOTE.match(lines[i]) or lines[i] == "Main storage requested not available":
            i += 1
        else:
            return fail("%s: odd line %r" % (name, lines[i]))
    if status == 1 and not lines:
        fail("%s: failed without a message" % name)


def robust():
    rng = random.Random(60)
    odd = ["\t", "\n", " ", ";", "\"", "(", ")", "[", "begin", "end", "comment", "\x01", "\xc3\xa9", "#", "."]
    for n, path in enumerate(seeds):
        with open(path, "rb") as f:
            text = f.read().decode("latin-1")
        for k in range(5):
            t = list(text)
            for _ in range(rng.randint(1, 4)):
                at = rng.randrange(len(t) + 1)
                what = rng.randrange(3)
                if what == 0 and at < len(t):
                    del t[at:at + rng.randint(1, 8)]
                elif what == 1:
                    t.insert(at, rng.choice(odd))
                elif at < len(t):
                    t[at] = rng.choice(odd)
            name = "%d-%s-%d.alg" % (n, os.path.basename(path)[:-4], k)
            with open(os.path.join(work, name), "wb") as f:
                f.write("".join(t).encode("latin-1"))
            p = subprocess.run([olpran, "-t", "--caret", "-fdiagnostics-color=always", "-o", name + ".c", name],
                               cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            check_layout(name, p.returncode, p.stderr.decode("latin-1"))


{"color": color, "robust": robust}[group]()
sys.exit(1 if failures else 0)
