#!/usr/bin/env python3
"""How olcc ends when its reader goes away or a signal reaches it.

    signals.py OLCC

Runs in the current folder, which holds the driver's cases, with TMPDIR
set by the caller.  Whatever happens, olcc must leave no temporary folder
and no running child behind; a signal ends olcc by that same signal, and a
reader that goes away ends nothing but the writer that still writes to it.
"""
import os
import signal
import subprocess
import sys
import time

olcc = sys.argv[1]
tmp = os.environ["TMPDIR"]
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: signals: " + message, file=sys.stderr)


def closed_pipe():
    """A pipe whose reader is gone: each write to it fails at once."""
    r, w = os.pipe()
    os.close(r)
    return w


def left_behind(what):
    """olcc's temporary folders left in TMPDIR.  The C compiler's own
    temporary files are its own business: a compiler that a signal ends
    halfway may leave them, or a process of it that was not told."""
    left = os.listdir(tmp)
    ours = [f for f in left if f.startswith("olcc-")]
    if ours:
        fail(what + ": temporary folders left behind: " + " ".join(ours))
    subprocess.run(["rm", "-rf"] + [os.path.join(tmp, f) for f in left])


def in_group(pgid, program=None):
    """The processes of a process group, or those of them that run the
    program file whose path ends with program."""
    found = []
    for pid in os.listdir("/proc"):
        try:
            with open("/proc/%s/stat" % pid) as f:
                stat = f.read()
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                argv0 = f.read().split(b"\0")[0].decode(errors="replace")
        except (OSError, ValueError):
            continue
        fields = stat[stat.rindex(")") + 2:].split()
        if fields[0] != "Z" and int(fields[2]) == pgid \
                and (program is None or argv0.endswith(program)):
            found.append(int(pid))
    return found


# The reader of olcc's messages goes away: olcc still ends with its own
# status and cleans up.  The reader of the program's output goes away: the
# program ends by SIGPIPE, quietly, as in a shell pipeline.
w = closed_pipe()
p = subprocess.run([olcc, "-o", "p", "undeclared.alg"], stdout=w, stderr=w)
if p.returncode != 1:
    fail("messages to a closed pipe: status %d, expected 1" % p.returncode)
left_behind("messages to a closed pipe")
p = subprocess.run([olcc, "-r", "hello.alg"], stdout=w, stderr=subprocess.PIPE)
if p.returncode != 128 + signal.SIGPIPE or p.stderr:
    fail("output to a closed pipe: status %d, messages %r" % (p.returncode, p.stderr))
left_behind("output to a closed pipe")
os.close(w)

# A signal while the program of -r waits for its input.  An interrupt from
# the terminal reaches the whole process group; the others reach olcc only.
for sig, group in ((signal.SIGTERM, False), (signal.SIGHUP, False),
                   (signal.SIGINT, True), (signal.SIGUSR1, False)):
    name = signal.Signals(sig).name
    p = subprocess.Popen([olcc, "-r", "echo.alg"], stdin=subprocess.PIPE,
                         stdout=subprocess.DEVNULL, start_new_session=True)
    deadline = time.time() + 60
    while not in_group(p.pid, "/run/echo") and p.poll() is None and time.time() < deadline:
        time.sleep(0.05)
    if not in_group(p.pid, "/run/echo"):
        fail("%s: the program did not start" % name)
        p.kill()
    elif group:
        os.killpg(p.pid, sig)
    else:
        p.send_signal(sig)
    try:
        p.wait(timeout=60)
    except subprocess.TimeoutExpired:
        fail("%s: olcc did not end" % name)
        os.killpg(p.pid, signal.SIGKILL)
        p.wait()
    if p.returncode != -sig:
        fail("%s: olcc ended with status %d, not by the signal" % (name, p.returncode))
    if in_group(p.pid):
        fail("%s: a child of olcc is still running" % name)
        os.killpg(p.pid, signal.SIGKILL)
    p.stdin.close()
    left_behind(name)

# A signal at any moment of a build, to olcc alone: an interrupt too ends
# olcc, once the tool that runs has ended.
for delay, sig in ((0.02, signal.SIGTERM), (0.1, signal.SIGINT),
                   (0.3, signal.SIGTERM), (0.6, signal.SIGINT)):
    name = "%s after %g s" % (signal.Signals(sig).name, delay)
    p = subprocess.Popen([olcc, "-o", "p", "hello.alg", "twicelib.alg", "quit.c"],
                         start_new_session=True)
    time.sleep(delay)
    p.send_signal(sig)
    p.wait()
    if p.returncode not in (0, -sig):
        fail("%s: status %d" % (name, p.returncode))
    left_behind(name)

# What a compiler process that outlived its parent made meanwhile.
time.sleep(1)
left_behind("at the end")
sys.exit(1 if failures else 0)
