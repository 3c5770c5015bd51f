#!/usr/bin/env python3
"""olcc's link in Algol terms, and the form of the translator's messages.

    link.py GROUP BINDIR CASES WORKDIR

GROUP is one of:
  link      one olcc run: procedures declared as code and defined (or not)
            by other files, in both translations; every failure names the
            procedure by its Algol name and the user's files
  objects   the same faults found in object files and libraries made by
            earlier runs (olcc -c), and those objects linked by hand
  messages  the options olcc gives olpran for the form of its messages
            (seen in the commands of -###), and olpran's messages passed on
            in an environment

BINDIR holds olcc, olpran and tuvolk (with ../include and ../lib), CASES
the driver's cases (the environment folder myenv), WORKDIR a folder for
this run.  CC and CFLAGS come from the environment, as for olcc.  Every
olcc run has a private TMPDIR, which must be empty afterwards.
"""
import os
import pty
import shutil
import subprocess
import sys

group, bindir, cases, workdir = sys.argv[1:5]
olcc = os.path.join(bindir, "olcc")
work = os.path.join(workdir, group)
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
os.chdir(work)
tmp = os.path.join(work, "tmp")
os.makedirs(tmp)
env = dict(os.environ, TMPDIR=tmp)
env.pop("NO_COLOR", None)
failures = []


def fail(message, result=None):
    failures.append(message)
    print("FAIL: %s: %s" % (group, message), file=sys.stderr)
    if result is not None:
        print("--- stdout:\n%s--- stderr:\n%s" % (result.stdout, result.stderr), file=sys.stderr)


def run(args, status=0, stdout=None, has=(), lacks=(), extra_env=None):
    """Runs a command; checks its exit status, its whole standard output
    (unless None) and pieces of its standard error, which never names the
    temporary folder (but for -###, which shows the commands)."""
    result = subprocess.run(args, capture_output=True, text=True, env=dict(env, **(extra_env or {})),
                            stdin=subprocess.DEVNULL)
    what = " ".join(args)
    if result.returncode != status:
        fail("%s: exit status %d, expected %d" % (what, result.returncode, status), result)
    elif stdout is not None and result.stdout != stdout:
        fail("%s: standard output %r, expected %r" % (what, result.stdout, stdout), result)
    for piece in has:
        if piece not in result.stderr:
            fail("%s: standard error lacks %r" % (what, piece), result)
    for piece in tuple(lacks) + (() if "-###" in args else (tmp,)):
        if piece in result.stderr:
            fail("%s: standard error holds %r" % (what, piece), result)
    if os.listdir(tmp):
        fail("%s: left %s in the temporary folder" % (what, os.listdir(tmp)))
        shutil.rmtree(tmp)
        os.makedirs(tmp)
    return result


def write(name, text):
    with open(name, "w") as f:
        f.write(text)


# The program calls hyp, which it declares as code: precompiled in hyp.alg,
# or written in C in hyp.c; the other files define or declare it otherwise.
HYP = "real procedure hyp(a, b); value a, b; real a, b;\n"
FIXTURES = {
    "main.alg": HYP + " code;\nbegin\n  outreal(1, hyp(3, 4))\nend\n",
    "two.alg": "begin\n  outreal(1, 2)\nend\n",
    "hyp.alg": HYP + "  hyp := sqrt(a * a + b * b);\n",
    "again.alg": HYP + "  hyp := 0;\n",
    "count.alg": "real procedure hyp(a); value a; real a;\n  hyp := a;\n",
    "type.alg": "integer procedure hyp(a, b); value a, b; real a, b;\n  hyp := 1;\n",
    "byname.alg": "real procedure hyp(a, b); value a; real a, b;\n  hyp := a + b;\n",
    "kind.alg": "real procedure hyp(a, b); value a; real a; real array b;\n  hyp := a;\n",
    # declares hyp with one parameter, as count.alg defines it
    "other.alg": "real procedure hyp(a); value a; real a; code;\n"
                 "real procedure half(x); value x; real x;\n  half := hyp(x) / 2;\n",
    "hyp.c": '#include "algol.h"\n'
             "struct desc hyp_0(struct arg a, struct arg b)\n"
             "{\n    struct desc r;\n    r.lval = 0;\n    r.type = 'r';\n"
             "    r.u.real_val = 5;\n    return r;\n}\n",
    "undef.c": "void missing_in_c(void);\nvoid user(void) { missing_in_c(); }\n",
}
for name, text in FIXTURES.items():
    write(name, text)

DECLARED = "real procedure hyp(value real, value real)"


def mismatch(other, heading, why):
    return ("olcc: main.alg: code procedure `hyp' is declared as `%s', but %s defines it as `%s' (%s)"
            % (DECLARED, other, heading, why))


if group == "link":
    # (files before -r main.alg, exit status, standard output, messages)
    table = [
        (["hyp.alg"], 0, "5 ", []),
        # written in C: there is no heading to compare
        (["hyp.c"], 0, "5 ", []),
        ([], 1, "", ["olcc: main.alg: procedure `hyp' is declared as code but no file given defines it"]),
        (["hyp.alg", "again.alg"], 1, "",
         ["olcc: procedure `hyp' is defined in more than one file: hyp.alg and again.alg"]),
        (["count.alg"], 1, "", [mismatch("count.alg", "real procedure hyp(value real)",
                                         "2 parameters here, 1 parameter there")]),
        (["type.alg"], 1, "", [mismatch("type.alg", "integer procedure hyp(value real, value real)",
                                        "the type of the procedure differs")]),
        (["byname.alg"], 1, "", [mismatch("byname.alg", "real procedure hyp(value real, real)",
                                          "parameter 2 by value here, by name there")]),
        (["kind.alg"], 1, "", [mismatch("kind.alg", "real procedure hyp(value real, real array)",
                                        "parameter 2 differs")]),
        # two declarations at odds, with the procedure written in C
        (["other.alg", "hyp.c"], 1, "",
         ["olcc: main.alg: code procedure `hyp' is declared as `%s', but other.alg declares it as "
          "`real procedure hyp(value real)' (2 parameters here, 1 parameter there)" % DECLARED]),
        (["two.alg", "hyp.alg"], 1, "", ["olcc: more than one file holds a program: two.alg and main.alg"]),
        # what is no procedure's is left in the linker's words, with the
        # user's file names in place of olcc's temporary ones
        (["undef.c", "hyp.alg"], 1, "", ["missing_in_c", "undef.c"]),
    ]
    # The literal translation writes the same prototypes: a match (hyp.alg)
    # and a mismatch (byname.alg) show that its headings are read too.
    runs = [([], case) for case in table] + [(["--literal"], case) for case in table
                                              if case[0] in (["hyp.alg"], ["byname.alg"])]
    for translation, (files, status, out, messages) in runs:
        lacks = ["hyp_0"] if status else []
        run([olcc] + translation + files + ["-r", "main.alg"], status, out, messages + (
            ["olcc: linking `main.alg' failed"] if status else []), lacks)
    run([olcc, "-o", "lib", "hyp.alg"], 1, "",
        ["olcc: no file given holds a program, only precompiled procedures (option -c compiles them alone)"],
        ["`main'"])
    if os.path.exists("lib"):
        fail("a program was left after a failed link")

elif group == "objects":
    cc = os.environ.get("CC", "cc").split()
    cflags = os.environ.get("CFLAGS", "").split()
    lib = os.path.join(bindir, "..", "lib")
    # the program translated literally, the procedures optimized
    run([olcc, "--literal", "-c", "main.alg"])
    run([olcc, "-c", "hyp.alg", "byname.alg"])
    run([olcc, "-o", "prog", "main.o", "hyp.o"])
    run(["./prog"], 0, "5 ")
    run([olcc, "main.o", "byname.o"], 1, "", [
        mismatch("byname.o", "real procedure hyp(value real, real)", "parameter 2 by value here, by name there")
        .replace("main.alg", "main.o")])
    # in a library, given by name or by -l
    run(["ar", "rcs", "libh.a", "byname.o"])
    for given, shown in ((["libh.a"], "libh.a(byname.o)"), (["-L.", "-lh"], "./libh.a(byname.o)")):
        run([olcc, "main.o"] + given, 1, "", ["but %s defines it" % shown])
    run([olcc, "main.o"], 1, "", ["olcc: main.o: procedure `hyp' is declared as code but no file given defines it"])
    # What olcc adds to an object is linked by hand as before.
    run(cc + cflags + ["-o", "byhand", "main.o", "hyp.o", "-L" + lib, "-lalgol", "-lm"])
    run(["./byhand"], 0, "5 ")

elif group == "messages":
    def olpran_line(options, extra_env=None, tty=False):
        """The olpran command of olcc -### with options, run with its
        standard error on a terminal when tty is set."""
        args = [olcc, "-###"] + options + ["two.alg"]
        full_env = dict(env, **(extra_env or {}))
        if tty:
            pid, fd = pty.fork()
            if pid == 0:
                os.execve(olcc, args, full_env)
            text = b""
            while True:
                try:
                    chunk = os.read(fd, 4096)
                except OSError:
                    break
                if not chunk:
                    break
                text += chunk
            os.waitpid(pid, 0)
            lines = text.decode().splitlines()
        else:
            lines = run(args, extra_env=extra_env).stderr.splitlines()
        found = [line for line in lines if "olpran" in line.split(" ")[0]]
        return found[0].split(" ") if found else []

    # (olcc's options, environment, on a terminal, olpran's options wanted)
    table = [
        ([], {}, False, ["--caret", "-fdiagnostics-color=never"]),
        ([], {}, True, ["--caret", "-fdiagnostics-color=always"]),
        ([], {"NO_COLOR": "1"}, True, ["-fdiagnostics-color=never"]),
        ([], {"NO_COLOR": ""}, True, ["-fdiagnostics-color=always"]),
        ([], {"TERM": "dumb"}, True, ["-fdiagnostics-color=never"]),
        (["-fdiagnostics-color=always"], {"NO_COLOR": "1"}, False, ["-fdiagnostics-color=always"]),
        (["-fdiagnostics-color"], {}, False, ["-fdiagnostics-color=always"]),
        (["-fdiagnostics-color=never"], {}, True, ["-fdiagnostics-color=never"]),
        (["-fno-diagnostics-color"], {}, True, ["-fdiagnostics-color=never"]),
        (["-fdiagnostics-color=auto"], {}, True, ["-fdiagnostics-color=always"]),
        # the translator's warnings go to olpran
        (["-Wno-unused-variable", "-Wdummy-statement"], {}, False, ["-Wno-unused-variable", "-Wdummy-statement"]),
    ]
    for options, extra, tty, wanted in table:
        line = olpran_line(options, extra, tty)
        for word in wanted:
            if word not in line:
                fail("olcc %s (%s, %s): olpran's command %r lacks %s"
                     % (options, extra, "terminal" if tty else "file", " ".join(line), word))
    # and only to olpran; a -W of the C compiler only to the C compiler
    out = run([olcc, "-###", "-Wno-unused-variable", "-Wall", "two.alg"]).stderr.splitlines()
    for line in out:
        words = line.split(" ")
        if "olpran" in words[0] and "-Wall" in words:
            fail("olcc gave the C compiler's -Wall to olpran: " + line)
        if "olpran" not in words[0] and "-Wno-unused-variable" in words:
            fail("olcc gave the translator's -Wno-unused-variable to another tool: " + line)
    if "--caret" in olpran_line(["-fno-diagnostics-show-caret"]):
        fail("-fno-diagnostics-show-caret: olpran still gets --caret")
    # The C compiler gets the colour as given, and nothing of the caret,
    # which clang would not take.
    result = run([olcc, "-###", "-fdiagnostics-color", "-fno-diagnostics-show-caret", "two.alg"])
    for line in result.stderr.splitlines()[1:]:
        if "-fdiagnostics-color" not in line.split(" ") or "caret" in line:
            fail("the C compiler's command: " + line)
    run([olcc, "-fdiagnostics-color=sometimes", "two.alg"], 1, "",
        ["olcc: invalid argument `sometimes' of -fdiagnostics-color; use auto, always or never"])

    # In an environment, olpran's warning about the pseudo procedure print
    # is left out with its source and caret lines, coloured or not; the
    # other messages pass on whole.  A stand-in for olpran writes them.
    tree = os.path.join(work, "tree")
    os.makedirs(os.path.join(tree, "bin"))
    shutil.copy(olcc, os.path.join(tree, "bin"))
    shutil.copy(os.path.join(bindir, "tuvolk"), os.path.join(tree, "bin"))
    os.symlink(os.path.join(bindir, "..", "include"), os.path.join(tree, "include"))
    os.symlink(os.path.join(bindir, "..", "lib"), os.path.join(tree, "lib"))
    shutil.copytree(os.path.join(cases, "myenv"), "myenv")
    bold, red, magenta, green, off = "\033[01m\033[K", "\033[01;31m\033[K", "\033[01;35m\033[K", \
        "\033[32m\033[K", "\033[m\033[K"
    plain = ("two.alg:2:3: warning: pseudo procedure `print' used\n"
             "    2 |   print(6)\n"
             "      |   ^~~~~\n"
             "two.alg:3:1: error: wrong\n"
             "    3 | end\n"
             "      | ^\n")
    coloured = ("%stwo.alg:2:3:%s %swarning: %spseudo procedure `print' used\n"
                "    2 |   %sprint%s(6)\n"
                "      |   %s^~~~~%s\n"
                "%stwo.alg:3:1:%s %serror: %swrong\n"
                "    3 | end\n"
                "      | %s^%s\n" % (bold, off, magenta, off, magenta, off, green, off, bold, off, red, off,
                                     green, off))
    for messages, kept in ((plain, plain.split("\n", 3)[3]), (coloured, coloured.split("\n", 3)[3])):
        write("messages", messages)
        fake = os.path.join(tree, "bin", "olpran")
        write(fake, "#!/bin/sh\ncat '%s' >&2\nexit 1\n" % os.path.join(work, "messages"))
        os.chmod(fake, 0o755)
        result = run([os.path.join(tree, "bin", "olcc"), "--env", "./myenv", "-S", "two.alg"], 1)
        if result.stderr != kept:
            fail("messages in an environment: %r, expected %r" % (result.stderr, kept), result)

else:
    sys.exit("unknown group " + group)

sys.exit(1 if failures else 0)
