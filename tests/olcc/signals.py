#!/usr/bin/env python3
"""How olcc ends when its reader goes away or a signal reaches it.

    signals.py OLCC

Runs in the current folder, which holds the driver's cases, with TMPDIR
set by the caller.  Every case runs olcc in a process group of its own with
a temporary folder of its own below TMPDIR, and waits on events - the
program's first line of output, the end of olcc, the end of every process
of its group - never on a guess of how long something takes.  Whatever
happens, olcc must leave no temporary folder and no running child behind;
a signal ends olcc by that same signal, and a reader that goes away ends
nothing but the writer that still writes to it.
"""
import os
import select
import shutil
import signal
import subprocess
import sys
import time

olcc = sys.argv[1]
failures = []
cases = 0
# No event here takes long on a quiet machine; the limit only keeps a
# broken olcc from hanging the test.
LIMIT = 120


def fail(message):
    failures.append(message)
    print("FAIL: signals: " + message, file=sys.stderr)


def case_tmp(name):
    """A fresh temporary folder for one case, and the environment that
    makes olcc use it."""
    global cases
    cases += 1
    folder = os.path.join(os.environ["TMPDIR"], "case%d" % cases)
    os.mkdir(folder)
    env = dict(os.environ, TMPDIR=folder)
    return folder, env


def closed_pipe():
    """A pipe whose reader is gone: each write to it fails at once."""
    r, w = os.pipe()
    os.close(r)
    return w


def group_members(pgid):
    """The live processes of a process group (zombies are not counted: they
    run nothing and wait only for their parent to read their status)."""
    found = []
    for pid in os.listdir("/proc"):
        try:
            with open("/proc/%s/stat" % pid) as f:
                stat = f.read()
        except (OSError, ValueError):
            continue
        fields = stat[stat.rindex(")") + 2:].split()
        if fields[0] != "Z" and int(fields[2]) == pgid:
            found.append(int(pid))
    return found


def drain(pgid, what):
    """Waits until every process of the group has ended: a compiler that a
    signal reached may still be on its way out."""
    deadline = time.time() + LIMIT
    while group_members(pgid):
        if time.time() > deadline:
            fail(what + ": processes of olcc's group still running after %d s" % LIMIT)
            os.killpg(pgid, signal.SIGKILL)
            return
        time.sleep(0.05)


def left_behind(folder, what):
    """olcc's temporary folders left in the case's folder.  The C
    compiler's own temporary files are its own business: a compiler that a
    signal ends halfway may leave them."""
    ours = [f for f in os.listdir(folder) if f.startswith("olcc-")]
    if ours:
        fail(what + ": temporary folders left behind: " + " ".join(ours))
    shutil.rmtree(folder, ignore_errors=True)


def read_line(stream, deadline):
    """The first line a stream gives before the deadline ('' if none)."""
    line = b""
    while not line.endswith(b"\n") and time.time() < deadline:
        ready, _, _ = select.select([stream], [], [], max(0.0, deadline - time.time()))
        if not ready:
            break
        byte = os.read(stream.fileno(), 1)
        if not byte:
            break
        line += byte
    return line.decode(errors="replace")


# The reader of olcc's messages goes away: olcc still ends with its own
# status and cleans up.  The reader of the program's output goes away: the
# program ends by SIGPIPE, quietly, as in a shell pipeline.
w = closed_pipe()
folder, env = case_tmp("messages")
p = subprocess.run([olcc, "-o", "p", "undeclared.alg"], stdout=w, stderr=w, env=env)
if p.returncode != 1:
    fail("messages to a closed pipe: status %d, expected 1" % p.returncode)
left_behind(folder, "messages to a closed pipe")
folder, env = case_tmp("output")
p = subprocess.run([olcc, "-r", "hello.alg"], stdout=w, stderr=subprocess.PIPE, env=env)
if p.returncode != 128 + signal.SIGPIPE or p.stderr:
    fail("output to a closed pipe: status %d, messages %r" % (p.returncode, p.stderr))
left_behind(folder, "output to a closed pipe")
os.close(w)

# A signal while the program of -r waits for its input: the program says
# "ready" and then reads, so its first line tells that it runs.  An
# interrupt from the terminal reaches the whole process group; the others
# reach olcc only.
for sig, group in ((signal.SIGTERM, False), (signal.SIGHUP, False),
                   (signal.SIGINT, True), (signal.SIGUSR1, False)):
    name = signal.Signals(sig).name
    folder, env = case_tmp(name)
    p = subprocess.Popen([olcc, "-r", "prompt.alg"], stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE, start_new_session=True, env=env)
    line = read_line(p.stdout, time.time() + LIMIT)
    if line != "ready\n":
        fail("%s: the program did not start (its output: %r, olcc's status: %r)"
             % (name, line, p.poll()))
        os.killpg(p.pid, signal.SIGKILL)
        p.wait()
        drain(p.pid, name)
        p.stdin.close()
        p.stdout.close()
        left_behind(folder, name)
        continue
    if group:
        os.killpg(p.pid, sig)
    else:
        p.send_signal(sig)
    try:
        p.wait(timeout=LIMIT)
    except subprocess.TimeoutExpired:
        fail("%s: olcc did not end" % name)
        os.killpg(p.pid, signal.SIGKILL)
        p.wait()
    if p.returncode != -sig:
        fail("%s: olcc ended with status %d, not by the signal" % (name, p.returncode))
    if group_members(p.pid):
        fail("%s: a child of olcc is still running" % name)
        os.killpg(p.pid, signal.SIGKILL)
    p.stdin.close()
    p.stdout.close()
    left_behind(folder, name)

# A signal at some moment of a build, to olcc alone: an interrupt too ends
# olcc, once the tool that runs has ended.  The moments are spread over the
# build; whichever step they meet, olcc must end by the signal (or have
# finished) and leave nothing behind once its group has ended.
for delay, sig in ((0.02, signal.SIGTERM), (0.1, signal.SIGINT),
                   (0.3, signal.SIGTERM), (0.6, signal.SIGINT)):
    name = "%s after %g s" % (signal.Signals(sig).name, delay)
    folder, env = case_tmp(name)
    p = subprocess.Popen([olcc, "-o", "p%d" % cases, "hello.alg", "twicelib.alg", "quit.c"],
                         start_new_session=True, env=env)
    try:
        p.wait(timeout=delay)
    except subprocess.TimeoutExpired:
        p.send_signal(sig)
    p.wait()
    if p.returncode not in (0, -sig):
        fail("%s: status %d" % (name, p.returncode))
    drain(p.pid, name)
    left_behind(folder, name)

sys.exit(1 if failures else 0)
