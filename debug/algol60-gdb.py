# algol60-gdb.py - gdb commands that show a translated Algol 60 program in
# Algol terms: its variables by their Algol names, its active procedures,
# and a stop at a fault before the program exits.
#
# A program built with `olcc -g' names this file in its .debug_gdb_scripts
# section, and gdb loads it when its auto-load safe-path allows the folder
# the file is installed in; `source' loads it by hand.
#
# What the commands rely on is what the translator writes: every Algol name
# X declared in block N is the C name X_N, a field of the activation record
# of its procedure (struct dsa_<proc>_<n>), a C local l_X_N in the
# optimizing translation (under -g the C local X itself, where no other
# name of the C text or of an Algol quantity near it is X), or a
# file-scope static for an own variable.  Each
# generated function holds dsa_0 ... dsa_L, the records of its procedure
# and the enclosing ones; a procedure's own function holds its record as
# my_dsa.  In the optimizing translation a small procedure's function
# (name_N_v, or name_N without parameters) has no record at all: it holds
# only the records of the procedures around it, its variables are C locals
# l_X_N and its value parameters the C parameters X_N; such a frame is
# taken for its procedure by the function's name.  Lines come from the
# program counter, never from the records.

import math
import os
import re
import struct

import gdb

ALGOL_NAME = re.compile(r"^([A-Za-z][A-Za-z0-9]*)_([0-9]+)$")
LOCAL_NAME = re.compile(r"^l_([A-Za-z][A-Za-z0-9]*)_([0-9]+)$")
# a C local that carries its Algol name: the translator's own names all
# hold an underscore
BARE_NAME = re.compile(r"^[A-Za-z][A-Za-z0-9]*$")


def local_name(symbol, cnames):
    """The Algol name and block of a C local that holds an Algol variable,
    or None: l_X_N, or X itself, whose block is that of the one C name X_N
    among cnames (the record's fields, the function's parameters), else
    unknown (a large number, so that it is shown after those)."""
    if not symbol.is_variable or not is_quantity(symbol.type):
        return None
    m = LOCAL_NAME.match(symbol.name)
    if m:
        return m.group(1), int(m.group(2))
    if not BARE_NAME.match(symbol.name):
        return None
    for c in cnames:
        m = ALGOL_NAME.match(c)
        if m and m.group(1) == symbol.name:
            return symbol.name, int(m.group(2))
    return symbol.name, 1 << 30
PROC_NAME = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")
FUNCTION_NAME = re.compile(r"^(main_program|[A-Za-z][A-Za-z0-9]*)_([0-9]+)(_v)?$")

TYPE_NAMES = {ord("r"): "real", ord("i"): "integer", ord("b"): "Boolean", ord("l"): "label"}
ELEMENT = {ord("r"): ("d", 8), ord("i"): ("i", 4), ord("b"): ("B", 1)}

# How many elements `algol print' shows of a whole array, and how many
# activations `algol bt' shows unless told.
ELEMENTS_SHOWN = 100
ACTIVATIONS_SHOWN = 50
# How far out the owner of a record is looked for (its C locals hold the
# live values of its variables in the optimizing translation).
FRAMES_SEARCHED = 5000
# How many of the innermost records keep their lines across the run of an
# actual parameter (which notes its own line in the records it runs in).
RECORDS_KEPT = 1000

# The runtime's fault paths: every fault passes through alg_fault_report,
# which writes the message, before the program ends through exit or _exit.
# (A runtime without it ends its faults in exit or _exit called from one of
# FAULT_CALLERS.)
FAULT_REPORT = "alg_fault_report"
FAULT_CALLERS = ("fault", "on_signal", "check_output", FAULT_REPORT)


class AlgolError(Exception):
    pass


# ---------------------------------------------------------------------------
# Frames and records


def is_algol_frame(frame):
    """Whether frame runs a function of a translated program: its lines are
    those of the Algol source (#line), not of a C file."""
    try:
        fn = frame.function()
    except RuntimeError:
        return False
    if fn is None or fn.symtab is None or fn.name == "main":
        return False
    return not fn.symtab.filename.endswith((".c", ".h"))


def algol_frame(frame=None):
    """The selected frame if it is Algol, else the next Algol frame out."""
    if frame is None:
        try:
            frame = gdb.selected_frame()
        except gdb.error:
            raise AlgolError("the program is not running")
    while frame is not None and not is_algol_frame(frame):
        frame = frame.older()
    if frame is None:
        raise AlgolError("no Algol procedure is active here")
    return frame


def read_local(frame, name):
    try:
        return frame.read_var(name)
    except (ValueError, gdb.error):
        return None


def record_at(rec, level):
    """Whether rec is a readable record of that level: one with a display
    names itself in it (a pointer kept in a register may be stale in an
    outer frame)."""
    try:
        if int(rec) == 0:
            return False
        target = rec.dereference()
        if has_field(target, "vector") and int(target["vector"][level]) != int(rec):
            return False
        # and the procedure's name is set (a record not yet filled in, in a
        # function that has only begun, has none)
        return PROC_NAME.match(target["proc"].string()) is not None
    except (gdb.error, gdb.MemoryError, UnicodeDecodeError):
        return False


def record_fits(rec):
    """Whether the record rec points to is one of the procedure its C type
    names (struct dsa_show_3 is a record of show)."""
    tag = rec.type.target().strip_typedefs().tag or ""
    m = re.match(r"^dsa_(.*)_[0-9]+$", tag)
    return m is None or record_proc(rec) == m.group(1)


def has_field(value, name):
    return name in [f.name for f in value.type.strip_typedefs().fields()]


def frame_records(frame, lean=False):
    """The records dsa_0 ... dsa_L that frame's function holds, outermost
    first.  A pointer the function no longer uses may be optimized out or
    stale: it is then taken from the display (vector) of an inner record,
    or of the record the function made itself (my_dsa), or of the
    environment a value entry is given (alg_env).  A function without a
    record of its own (lean) holds only those of the procedures around it:
    alg_env is then the innermost of them, and those that cannot be read
    are left out."""
    recs = []
    while True:
        v = read_local(frame, "dsa_%d" % len(recs))
        if v is None:
            break
        recs.append(v)
    if not recs:
        return recs
    if read_local(frame, "my_dsa") is not None:
        mine = own_record(frame)
        if mine is not None:
            recs[-1] = gdb.Value(mine).cast(recs[-1].type)
    valid = [not r.is_optimized_out and record_at(r, k) for k, r in enumerate(recs)]
    for level in range(len(recs) - 1, -1, -1):
        if valid[level]:
            continue
        for inner in range(level + 1, len(recs)):
            if not valid[inner] or not has_field(recs[inner].dereference(), "vector"):
                continue
            try:
                candidate = recs[inner].dereference()["vector"][level].cast(recs[level].type)
            except (gdb.error, gdb.MemoryError):
                continue
            if record_at(candidate, level):
                recs[level], valid[level] = candidate, True
                break
    if not all(valid):
        alg_env = read_local(frame, "alg_env")
        if alg_env is not None and not alg_env.is_optimized_out:
            for level in range(len(recs) if lean else len(recs) - 1):
                if not valid[level]:
                    try:
                        candidate = alg_env.dereference()["vector"][level].cast(recs[level].type)
                    except (gdb.error, gdb.MemoryError):
                        continue
                    if record_at(candidate, level) and record_fits(candidate):
                        recs[level], valid[level] = candidate, True
    # a function whose own record cannot be read (one that has only begun,
    # or whose pointer is lost) is not taken for an outer one
    if not valid[-1] and not lean:
        return []
    return [r for k, r in enumerate(recs) if valid[k]]


def own_record(frame):
    """The address of the record frame's function made (my_dsa), or None."""
    v = read_local(frame, "my_dsa")
    if v is None:
        return None
    try:
        if v.address is not None:
            return int(v.address)
    except gdb.error:
        pass
    # a record that the debugging information places by an expression
    # (AddressSanitizer's frames) has no address to read: its display names
    # it last, else its function's pointer to it is the innermost dsa_L
    try:
        if has_field(v, "vector"):
            last = v["vector"].type.strip_typedefs().range()[1]
            address = int(v["vector"][last])
            if address != 0:
                return address
    except (gdb.error, gdb.MemoryError, RuntimeError):
        pass
    recs = []
    while True:
        p = read_local(frame, "dsa_%d" % len(recs))
        if p is None:
            break
        recs.append(p)
    if recs and not recs[-1].is_optimized_out and record_at(recs[-1], len(recs) - 1):
        return int(recs[-1])
    return None


def record_owner(frame, address):
    """The frame, from frame outwards, whose function made the record at
    address; None if it is not found nearby."""
    f, n = frame, 0
    while f is not None and n < FRAMES_SEARCHED:
        if is_algol_frame(f) and lean_procedure(f) is None and own_record(f) == address:
            return f
        f, n = f.older(), n + 1
    return None


def record_file(rec, sal):
    """The source file a record names (as the runtime's reports give it),
    else the one of the frame's line."""
    try:
        return rec.dereference()["file"].string()
    except (gdb.error, gdb.MemoryError, UnicodeDecodeError):
        return sal.symtab.filename if sal.symtab else "?"


def record_proc(rec):
    """The procedure name a record holds, as the runtime's reports give it."""
    try:
        return rec.dereference()["proc"].string()
    except (gdb.error, gdb.MemoryError, UnicodeDecodeError):
        return "?"


# ---------------------------------------------------------------------------
# Procedures without a record
#
# The optimizing translation gives a small procedure (one whose body makes
# no function of its own and keeps no array and no jump target) no record:
# its value entry name_N_v, or its function name_N if it has no parameters,
# keeps its variables in C locals l_X_N, gets its value parameters as the C
# parameters X_N, and holds only the records of the procedures around it.
# The C compiler may write such a function in line at its calls; gdb then
# shows the copy as a frame of its own (an inline frame).

_lean = {}  # function name: the Algol name of its procedure, or None
_begins = {}  # start of a function: where its prologue ends


def function_block(frame):
    """The block of the function frame runs (of the copy written in line,
    for a frame in line)."""
    try:
        block = frame.block()
    except RuntimeError:
        return None
    while block is not None and block.function is None:
        block = block.superblock
    return block


def lean_procedure(frame):
    """The Algol name of the procedure that frame runs, where its function
    has no record of its own; else None."""
    try:
        fn = frame.function()
    except RuntimeError:
        return None
    if fn is None:
        return None
    m = FUNCTION_NAME.match(fn.name)
    if not m or m.group(1) == "main_program":
        return None
    if fn.name not in _lean:
        block = function_block(frame)
        lean = None
        if block is not None and not any(s.name == "my_dsa" for s in block):
            # a switch's function (it returns a struct label) is no procedure
            try:
                returns = fn.type.target().strip_typedefs()
                is_switch = returns.code == gdb.TYPE_CODE_STRUCT and returns.tag == "label"
            except (gdb.error, AttributeError, RuntimeError):
                is_switch = False
            if not is_switch:
                lean = m.group(1)
        _lean[fn.name] = lean
    return _lean[fn.name]


def only_begun(frame):
    """Whether frame's function has only begun: a frame of its own stopped
    in the prologue (where a stack overflow strikes), before it has stored
    its parameters."""
    if frame.type() != gdb.NORMAL_FRAME:
        return False
    block = function_block(frame)
    if block is None:
        return False
    if block.start not in _begins:
        # the prologue is the first row of the function's line table: the
        # C compiler starts a row at the first statement after it
        symtab = block.function.symtab
        rows = [e.pc for e in symtab.linetable() if block.start < e.pc < block.end] if symtab is not None else []
        _begins[block.start] = min(rows) if rows else None
    end = _begins[block.start]
    return end is not None and frame.pc() < end


def in_heading(frame):
    """Whether frame stopped in its function's heading, the lines before
    its body's first: its parameters and variables are not set up yet."""
    block = function_block(frame)
    symtab = block.function.symtab if block is not None else None
    if symtab is None:
        return False
    rows = [e for e in symtab.linetable() if block.start <= e.pc < block.end and e.line > 0 and in_block(e.pc, block)]
    if not rows:
        return False
    heading = min(e.line for e in rows)
    body = [e.pc for e in rows if e.line > heading]
    return bool(body) and frame.pc() < min(body)


def frame_variables(frame):
    """The Algol variables of a function without a record: its C locals
    l_X_N or X (those of the innermost C block first) and its parameters
    X_N; a value parameter's copy l_X_N (or X) holds its value.  In the heading none of
    them is set up yet."""
    unset = in_heading(frame)
    found, params = {}, {}
    try:
        block = frame.block()
    except RuntimeError:
        return found
    blocks = []
    while block is not None and not (block.is_static or block.is_global):
        blocks.append(block)
        for s in block:
            if s.is_argument and ALGOL_NAME.match(s.name) and is_quantity(s.type):
                params[s.name] = s
        if block.function is not None:
            break
        block = block.superblock
    for block in blocks:
        for s in block:
            local = local_name(s, params)
            if local:
                cname = "%s_%d" % local
                if cname not in found:
                    found[cname] = Variable(local[0], local[1], symbol_value(s, frame), "")
    for cname, s in params.items():
        kind = "called by name" if is_arg(s.type) else "parameter" if is_array(s.type) else "value parameter"
        if cname not in found:
            m = ALGOL_NAME.match(cname)
            found[cname] = Variable(m.group(1), int(m.group(2)), symbol_value(s, frame), "")
        found[cname].kind = kind
    if unset:
        for v in found.values():
            v.value, v.unset = None, True
    return found


def symbol_value(symbol, frame):
    try:
        return symbol.value(frame)
    except (gdb.error, ValueError):
        return None


def clear_caches(event=None):
    """What the caches hold is of the program that was loaded: a new one
    (a program built again) may differ."""
    _lean.clear()
    _begins.clear()
    _params_cache.clear()
    del _in_line[:]


# ---------------------------------------------------------------------------
# Variables


class Variable:
    """An Algol quantity: its name, the C name X_N, how it is passed, and
    where its value is."""

    def __init__(self, name, block, value, kind):
        self.name = name
        self.block = block
        self.value = value  # gdb.Value of the C object
        self.kind = kind  # "", "value parameter", "called by name", "parameter", "own"
        self.block_scope = False  # a C local, not a field of the record
        self.unset = False  # its procedure has not set it up yet


_params_cache = {}


def procedure_parameters(record_type):
    """The C names of the parameters of the procedure whose record has
    record_type (struct dsa_sum_3 belongs to sum_3, or sum_3_v)."""
    tag = record_type.strip_typedefs().tag or ""
    m = re.match(r"^dsa_(.*)$", tag)
    if not m:
        return set()
    fname = m.group(1)
    if fname in _params_cache:
        return _params_cache[fname]
    names = set()
    # its function, or where the text never names that, its value entry
    sym = None
    for f in (fname, fname + "_v"):
        sym = sym or gdb.lookup_static_symbol(f) or gdb.lookup_global_symbol(f)
    if sym is not None and sym.type is not None and sym.type.code == gdb.TYPE_CODE_FUNC:
        try:
            block = gdb.block_for_pc(int(sym.value().address))
            while block is not None and block.function is None:
                block = block.superblock
            if block is not None:
                names = {s.name for s in block if s.is_argument}
        except (gdb.error, RuntimeError):
            pass
    _params_cache[fname] = names
    return names


def record_variables(frame, rec):
    """The Algol variables of one record: its fields, and the C locals of
    the function that owns it, which hold the live values."""
    found = {}
    try:
        rtype = rec.type.target().strip_typedefs()
        fields = rtype.fields()
    except (gdb.error, RuntimeError):
        return found
    params = procedure_parameters(rtype)
    target = rec.dereference()
    for f in fields:
        m = ALGOL_NAME.match(f.name or "")
        if m and is_quantity(f.type):
            kind = ""
            if f.name in params:
                kind = "called by name" if is_arg(f.type) else "parameter" if is_array(f.type) else "value parameter"
            found[f.name] = Variable(m.group(1), int(m.group(2)), target[f.name], kind)
    owner = record_owner(frame, int(rec))
    if owner is not None:
        try:
            block = owner.block()
        except RuntimeError:
            block = None
        # the blocks around the owner's place, out to its function's own
        while block is not None and not (block.is_static or block.is_global):
            for s in block:
                local = local_name(s, found)
                if local:
                    cname = "%s_%d" % local
                    if cname in found and found[cname].block_scope:
                        continue  # an inner C block's own is nearer
                    old = found.get(cname)
                    kind = old.kind if old else ("value parameter" if cname in params else "")
                    found[cname] = Variable(local[0], local[1], s.value(owner), kind)
                    found[cname].block_scope = True
            if block.function is not None:
                break
            block = block.superblock
    return found


def own_variables(frame):
    """The own variables of the program: file-scope statics named X_N."""
    found = {}
    try:
        block = frame.block().static_block
    except RuntimeError:
        return found
    for s in block:
        m = ALGOL_NAME.match(s.name)
        if m and s.is_variable and is_quantity(s.type):
            found[s.name] = Variable(m.group(1), int(m.group(2)), s.value(), "own")
    return found


class Scope:
    """The Algol names visible in a frame: those of its procedure, then of
    the procedures around it, then the own variables; a name declared in
    several blocks of one procedure is the one of the later block.  The
    names of a procedure are found when they are first asked for."""

    def __init__(self, frame):
        self.frame = algol_frame(frame)
        self.lean = None  # the procedure of a frame without a record
        while True:
            lean = lean_procedure(self.frame)
            if lean is not None and not only_begun(self.frame):
                self.lean = lean
                recs = frame_records(self.frame, lean=True)
                break
            recs = [] if lean is not None else frame_records(self.frame)
            if recs:
                break
            # an actual parameter that is a constant runs without a record,
            # and a procedure that has only begun has set up no variables
            older = self.frame.older()
            if older is None:
                break
            self.frame = algol_frame(older)
        self.recs = list(reversed(recs))  # innermost first
        if self.lean is not None:
            self.recs.insert(0, None)  # the frame's own names come first
        self.found = []  # (procedure name, {name: Variable}) of recs[:len]
        self._owns = None

    def level(self, k):
        while len(self.found) <= k:
            rec = self.recs[len(self.found)]
            if rec is None:
                proc, variables = self.lean, frame_variables(self.frame)
            else:
                proc, variables = record_proc(rec), record_variables(self.frame, rec)
            names = {}
            for v in sorted(variables.values(), key=lambda v: v.block):
                names[v.name] = v
            self.found.append((proc, names))
        return self.found[k]

    @property
    def levels(self):
        return [self.level(k) for k in range(len(self.recs))]

    @property
    def owns(self):
        if self._owns is None:
            self._owns = {}
            for v in sorted(own_variables(self.frame).values(), key=lambda v: v.block):
                self._owns[v.name] = v
        return self._owns

    def lookup(self, name):
        for k in range(len(self.recs)):
            names = self.level(k)[1]
            if name in names:
                return names[name]
        if name in self.owns:
            return self.owns[name]
        raise AlgolError('no Algol name "%s" is visible here' % name)


# ---------------------------------------------------------------------------
# Values


def is_quantity(t):
    """Whether a C object of type t can hold an Algol quantity: a number,
    a logical value, an array or a parameter called by name."""
    u = t.strip_typedefs()
    return u.code in (gdb.TYPE_CODE_INT, gdb.TYPE_CODE_FLT, gdb.TYPE_CODE_BOOL) or is_arg(u) or is_array(u)


def is_arg(t):
    t = t.strip_typedefs()
    return t.code == gdb.TYPE_CODE_STRUCT and t.tag == "arg"


def is_array(t):
    t = t.strip_typedefs()
    return t.code == gdb.TYPE_CODE_PTR and t.target().strip_typedefs().tag == "dv"


def format_real(x):
    text = repr(float(x))
    return text[:-2] if text.endswith(".0") and "e" not in text else text


def format_scalar(value):
    t = value.type.strip_typedefs()
    if t.code == gdb.TYPE_CODE_BOOL or (t.name or "") in ("_Bool", "bool"):
        return "true" if int(value) else "false"
    if t.code == gdb.TYPE_CODE_FLT:
        return format_real(float(value))
    return str(int(value))


def scalar_type(value):
    t = value.type.strip_typedefs()
    if t.code == gdb.TYPE_CODE_BOOL or (t.name or "") in ("_Bool", "bool"):
        return "Boolean"
    if t.code == gdb.TYPE_CODE_FLT:
        return "real"
    return "integer"


class Array:
    def __init__(self, dv):
        if int(dv) == 0:
            raise AlgolError("array not allocated")
        d = dv.dereference()
        self.type = int(d["type"])
        self.dim = int(d["dim"])
        if self.type not in ELEMENT or not 0 < self.dim < 100:
            raise AlgolError("not an array")
        self.bounds = [(int(d["bound"][k]["lo"]), int(d["bound"][k]["hi"])) for k in range(self.dim)]
        self.elem = int(d["elem"])
        self.count = 1
        for lo, hi in self.bounds:
            self.count *= max(hi - lo + 1, 0)

    def type_name(self):
        return TYPE_NAMES[self.type]

    def bounds_text(self):
        return "[" + ", ".join("%d:%d" % b for b in self.bounds) + "]"

    def read(self, first, count):
        fmt, size = ELEMENT[self.type]
        data = gdb.selected_inferior().read_memory(self.elem + first * size, count * size)
        values = struct.unpack("<" + fmt * count if sys_little() else ">" + fmt * count, bytes(data))
        if self.type == ord("r"):
            return [format_real(v) for v in values]
        if self.type == ord("b"):
            return ["true" if v else "false" for v in values]
        return [str(v) for v in values]

    def offset(self, subs):
        if len(subs) != self.dim:
            raise AlgolError("array of %d dimensions used with %d subscripts" % (self.dim, len(subs)))
        off = 0
        for k, (s, (lo, hi)) in enumerate(zip(subs, self.bounds)):
            if not lo <= s <= hi:
                raise AlgolError("subscript %d out of bounds %d:%d in dimension %d" % (s, lo, hi, k + 1))
            off = off * (hi - lo + 1) + (s - lo)
        return off


_little = None


def sys_little():
    global _little
    if _little is None:
        _little = "little endian" in gdb.execute("show endian", to_string=True)
    return _little


def function_at(address):
    """The name of the function that starts at address, or None."""
    try:
        block = gdb.block_for_pc(address)
    except RuntimeError:
        return None
    while block is not None and block.function is None:
        block = block.superblock
    if block is None or block.start != address:
        return None
    return block.function.name


def call_thunk(arg):
    """The struct desc an actual parameter called by name yields: its thunk
    runs in the record it was passed with, as the program would run it.
    What the thunk changes of the program's state for the runtime (the
    environment pointer, the lines the records hold) is put back."""
    thunk = int(arg["arg1"])
    env = int(arg["arg2"])
    saved_env = gdb.parse_and_eval("global_dsa")
    lines = []
    rec = gdb.parse_and_eval("active_dsa")
    while int(rec) != 0 and len(lines) < RECORDS_KEPT:
        lines.append((rec, int(rec.dereference()["line"])))
        rec = rec.dereference()["parent"]
    _evaluating[0] = True
    del _trap_seen[:]
    for stop in _reports:
        stop.text = None
    # A trap in the call stops it before the runtime's handler runs, and gdb
    # takes the call back (a handler left by a jump would leave its signal
    # blocked).
    saved = signal_handling()
    unwind = gdb.parameter("unwindonsignal")
    gdb.execute("handle %s stop print" % " ".join(TRAPS), to_string=True)
    gdb.execute("set unwindonsignal on", to_string=True)
    try:
        # through a command, so that what gdb says of a trap is kept
        gdb.execute(
            "set $algol_desc = (global_dsa = (struct dsa *)%d, ((struct desc (*)(void))%d)())" % (env, thunk),
            to_string=True,
        )
        return gdb.parse_and_eval("$algol_desc")
    except gdb.error as e:
        trap = next((t for t in TRAPS if t in _trap_seen), None)
        if trap is not None:
            raise AlgolError("the actual parameter cannot be evaluated here: %s" % TRAPS[trap])
        if pop_dummy_frame():
            text = next((r.text for r in _reports if r.text), "a fault")
            raise AlgolError("the actual parameter cannot be evaluated here: %s" % text)
        raise AlgolError(str(e))
    finally:
        _evaluating[0] = False
        gdb.execute("set unwindonsignal %s" % ("on" if unwind else "off"), to_string=True)
        for sig, how in saved.items():
            gdb.execute("handle %s %s" % (sig, how), to_string=True)
        gdb.parse_and_eval("global_dsa = (struct dsa *)%d" % int(saved_env))
        for rec, line in lines:
            if int(rec.dereference()["line"]) != line:
                gdb.parse_and_eval("((struct dsa *)%d)->line = %d" % (int(rec), line))


TRAPS = {
    "SIGFPE": "an arithmetic fault (division by zero or overflow)",
    "SIGSEGV": "invalid memory access or stack overflow",
    "SIGBUS": "invalid memory access",
}


def signal_handling():
    """How gdb handles the traps now: {signal: "stop print pass"}, with no
    in front of what it does not do."""
    found = {}
    for sig in TRAPS:
        text = gdb.execute("info signals %s" % sig, to_string=True)
        for line in text.splitlines():
            words = line.split()
            if words and words[0] == sig and len(words) >= 4:
                flags = [w == "Yes" for w in words[1:4]]
                found[sig] = " ".join(
                    ("" if on else "no") + name for on, name in zip(flags, ("stop", "print", "pass"))
                )
    return found


def pop_dummy_frame():
    """Back to the state before a call from gdb that stopped on the way."""
    try:
        f = gdb.newest_frame()
    except gdb.error:
        return False
    while f is not None and f.type() != gdb.DUMMY_FRAME:
        f = f.older()
    if f is None:
        return False
    f.select()
    confirm = gdb.parameter("confirm")
    gdb.execute("set confirm off", to_string=True)
    try:
        gdb.execute("return", to_string=True)
    finally:
        gdb.execute("set confirm %s" % ("on" if confirm else "off"), to_string=True)
    return True


def describe_arg(arg):
    """(type, text) of a parameter called by name: the value of its actual
    parameter, or what the actual is (a procedure, a switch, a label)."""
    thunk = int(arg["arg1"])
    if thunk == 0:
        return ("", "(no actual parameter)")
    name = function_at(thunk)
    if name is None:
        return ("", "(not known)")
    if name.startswith("_thunk_"):
        d = call_thunk(arg)
        t = int(d["type"])
        lval = int(d["lval"])
        u = d["u"]
        if t == ord("r"):
            return ("real", format_real(float(u["real_ptr"].dereference() if lval else u["real_val"])))
        if t == ord("i"):
            return ("integer", str(int(u["int_ptr"].dereference() if lval else u["int_val"])))
        if t == ord("b"):
            return ("Boolean", "true" if int(u["bool_ptr"].dereference() if lval else u["bool_val"]) else "false")
        if t == ord("l"):
            return ("label", None)
        return ("", "(no value)")
    m = FUNCTION_NAME.match(name)
    algol = m.group(1) if m else name
    try:
        sym = gdb.lookup_global_symbol(name) or gdb.lookup_static_symbol(name)
        if sym is not None and sym.type.target().strip_typedefs().tag == "label":
            return ("switch", algol)
    except (gdb.error, AttributeError, RuntimeError):
        pass
    return ("procedure", algol)


def evaluate(var):
    """(declaration text, value text, Array) of a variable: the value text
    is None for a label, the Array None but for an array."""
    v = var.value
    if var.unset:
        raise AlgolError("%s is not set up yet: its procedure has only begun" % var.name)
    if v is None or v.is_optimized_out:
        raise AlgolError("%s is optimized out here" % var.name)
    t = v.type.strip_typedefs()
    own = "own " if var.kind == "own" else ""
    if is_array(t):
        a = Array(v)
        return ("%s%s array %s%s" % (own, a.type_name(), var.name, a.bounds_text()), None, a)
    if is_arg(t):
        typ, text = describe_arg(v)
        return (("%s %s" % (typ, var.name)).strip(), text, None)
    return ("%s%s %s" % (own, scalar_type(v), var.name), format_scalar(v), None)


def declared_type(decl):
    """The type in a declaration text such as "own real x": the word
    before the name, or "" if there is none."""
    words = decl.split()
    return words[-2] if len(words) > 1 else ""


# ---------------------------------------------------------------------------
# Subscripts: integer expressions of numbers and simple variables


TOKEN = re.compile(r"\s*(?:([0-9]+(?:\.[0-9]*)?)|([A-Za-z][A-Za-z0-9]*)|(.))")


class Subscripts:
    def __init__(self, text, scope):
        self.tokens = [m for m in TOKEN.finditer(text) if m.group(0).strip()]
        self.pos = 0
        self.scope = scope

    def peek(self):
        if self.pos < len(self.tokens):
            m = self.tokens[self.pos]
            return m.group(3) or "x"
        return None

    def expression(self):
        sign = 1
        if self.peek() in ("+", "-"):
            sign = -1 if self.take() == "-" else 1
        value = sign * self.term()
        while self.peek() in ("+", "-"):
            op = self.take()
            value = value + self.term() if op == "+" else value - self.term()
        return value

    def term(self):
        value = self.factor()
        while self.peek() in ("*", "/"):
            op = self.take()
            right = self.factor()
            if op == "*":
                value *= right
            else:
                if right == 0:
                    raise AlgolError("division by zero in a subscript")
                value = value / right
        return value

    def factor(self):
        if self.pos >= len(self.tokens):
            raise AlgolError("a subscript is missing")
        m = self.tokens[self.pos]
        self.pos += 1
        if m.group(1):
            return float(m.group(1)) if "." in m.group(1) else int(m.group(1))
        if m.group(2):
            var = self.scope.lookup(m.group(2))
            decl, text, array = evaluate(var)
            kind = declared_type(decl)
            if array is not None or kind not in ("real", "integer"):
                raise AlgolError("%s is not an arithmetic variable" % m.group(2))
            return float(text) if kind == "real" else int(text)
        if m.group(3) == "(":
            value = self.expression()
            if self.take() != ")":
                raise AlgolError("missing ) in a subscript")
            return value
        raise AlgolError('unexpected "%s" in a subscript' % m.group(3))

    def take(self):
        if self.pos >= len(self.tokens):
            return None
        m = self.tokens[self.pos]
        self.pos += 1
        return m.group(3)

    def parse(self):
        subs = []
        while True:
            value = self.expression()
            # a real subscript is rounded, as the program rounds it
            subs.append(value if isinstance(value, int) else math.floor(value + 0.5))
            tok = self.peek()
            if tok == ",":
                self.take()
                continue
            if tok is None:
                return subs
            raise AlgolError('unexpected "%s" in a subscript' % tok)


# ---------------------------------------------------------------------------
# Commands


class AlgolCommand(gdb.Command):
    """Commands that show an Algol 60 program in Algol terms.

algol print NAME         the value of a variable visible where the program
                         stopped; an array's bounds and elements
algol print NAME[S, ...] an element of an array, by Algol subscripts
algol locals             the names visible, with their values
algol bt [N]             the active procedures, innermost first
algol break NAME         stop at the start of procedure NAME
$algol("NAME")           a value for gdb's expressions, such as conditions

A fault stops the program after its message, before it exits.  So that the
runtime can report them, SIGFPE, SIGSEGV and SIGBUS go to the program without
stopping it (handle SIGSEGV stop print undoes that)."""

    def __init__(self):
        super().__init__("algol", gdb.COMMAND_USER, prefix=True)


def run_command(fn):
    try:
        fn()
    except AlgolError as e:
        raise gdb.GdbError(str(e))
    except gdb.MemoryError:
        raise gdb.GdbError("the variable cannot be read here (its procedure has not set it up yet)")


class AlgolPrint(gdb.Command):
    """Print an Algol variable, or an element of an array, by its Algol name.

algol print NAME shows the value of a variable visible where the program
stopped, or an array's bounds and elements; algol print NAME[S, ...] one
element (the subscripts are numbers and simple variables with + - * / and
parentheses).  A parameter called by name shows the value of its actual
parameter, which is evaluated as the program would evaluate it."""

    def __init__(self):
        super().__init__("algol print", gdb.COMMAND_DATA)

    def invoke(self, argument, from_tty):
        run_command(lambda: self.show(argument.strip()))

    def show(self, text):
        m = re.match(r"^([A-Za-z][A-Za-z0-9]*)\s*(?:\[(.*)\])?$", text)
        if not m:
            raise AlgolError("usage: algol print NAME or algol print NAME[SUBSCRIPTS]")
        scope = Scope(None)
        var = scope.lookup(m.group(1))
        decl, value, array = evaluate(var)
        if m.group(2) is not None:
            if array is None:
                raise AlgolError("%s is not an array" % var.name)
            subs = Subscripts(m.group(2), scope).parse()
            off = array.offset(subs)
            gdb.write("%s[%s] = %s\n" % (var.name, ", ".join(map(str, subs)), array.read(off, 1)[0]))
            return
        if array is not None:
            gdb.write("%s\n" % decl)
            show_elements(var.name, array)
            return
        gdb.write("%s = %s\n" % (var.name, value if value is not None else "a label"))


class AlgolValue(gdb.Function):
    """The value of an Algol variable or array element, for gdb's expressions.

$algol("NAME") or $algol("NAME[S, ...]"), for instance in the condition of
a breakpoint: break prog.alg:9 if $algol("k") == 3."""

    def __init__(self):
        super().__init__("algol")

    def invoke(self, text):
        try:
            text = text.string()
        except gdb.error:
            raise gdb.GdbError('usage: $algol("NAME") or $algol("NAME[SUBSCRIPTS]")')
        try:
            decl, value = algol_value(text.strip())
        except AlgolError as e:
            raise gdb.GdbError(str(e))
        kind = declared_type(decl)
        if kind == "real":
            return gdb.Value(float(value))
        if kind == "integer":
            return gdb.Value(int(value))
        if kind == "Boolean":
            return gdb.Value(value == "true")
        raise gdb.GdbError("%s has no value that gdb can use" % text)


def algol_value(text):
    """(declaration, value text) of NAME or NAME[SUBSCRIPTS] where the
    program stopped; an element is declared as its array's type."""
    m = re.match(r"^([A-Za-z][A-Za-z0-9]*)\s*(?:\[(.*)\])?$", text)
    if not m:
        raise AlgolError("usage: NAME or NAME[SUBSCRIPTS]")
    scope = Scope(None)
    var = scope.lookup(m.group(1))
    decl, value, array = evaluate(var)
    if m.group(2) is None:
        if array is not None:
            raise AlgolError("%s is an array: give its subscripts" % var.name)
        return decl, value
    if array is None:
        raise AlgolError("%s is not an array" % var.name)
    subs = Subscripts(m.group(2), scope).parse()
    return "%s %s" % (array.type_name(), var.name), array.read(array.offset(subs), 1)[0]


def show_elements(name, array):
    """The elements, one line per row of the last subscript."""
    if array.count == 0:
        gdb.write("  (no elements)\n")
        return
    shown = min(array.count, ELEMENTS_SHOWN)
    values = array.read(0, shown)
    lo, hi = array.bounds[-1]
    row = hi - lo + 1
    for start in range(0, shown, row):
        subs, rest = [], start
        for lo_k, hi_k in reversed(array.bounds[:-1]):
            ext = hi_k - lo_k + 1
            subs.insert(0, str(lo_k + rest // row % ext))
            rest //= ext
        head = "%s[%s]" % (name, ", ".join(subs + ["%d:%d" % (lo, hi)]))
        gdb.write("  %s = %s\n" % (head, " ".join(values[start : start + row])))
    if shown < array.count:
        gdb.write("  ... (%d elements more)\n" % (array.count - shown))


class AlgolLocals(gdb.Command):
    """Show the Algol names visible where the program stopped, with values.

They come by procedure: the one that stopped, then the procedures around
it, then the own variables."""

    def __init__(self):
        super().__init__("algol locals", gdb.COMMAND_DATA)

    def invoke(self, argument, from_tty):
        run_command(self.show)

    def show(self):
        scope = Scope(None)
        seen = set()
        for proc, names in scope.levels:
            gdb.write("%s:\n" % proc)
            show_names(names, seen)
        if scope.owns:
            gdb.write("own variables:\n")
            show_names(scope.owns, seen)


def show_names(names, seen):
    for name in sorted(names, key=lambda n: names[n].block):
        var = names[name]
        notes = [var.kind] if var.kind and var.kind != "own" else []
        if name in seen:
            notes.append("hidden by an inner %s" % name)
        seen.add(name)
        note = "  (%s)" % ", ".join(notes) if notes else ""
        try:
            decl, value, array = evaluate(var)
        except AlgolError as e:
            gdb.write("  %s: %s%s\n" % (name, e, note))
            continue
        except gdb.MemoryError:
            gdb.write("  %s: not set up yet%s\n" % (name, note))
            continue
        if array is not None or value is None:
            gdb.write("  %s%s\n" % (decl, note))
        else:
            gdb.write("  %s = %s%s\n" % (decl, value, note))


def activations(limit, frame=None):
    """The active procedures, innermost first, as [record, [procedure,
    file, line], own]: the frames of thunks and for statements are folded
    into the activation whose record they run in; own is whether the
    procedure's own function is among them (else it is an actual parameter
    being evaluated for a procedure it called)."""
    if frame is None:
        try:
            frame = gdb.newest_frame()
        except gdb.error:
            raise AlgolError("the program is not running")
    result, last = [], None
    while frame is not None:
        lean = lean_procedure(frame) if is_algol_frame(frame) else None
        if lean is not None:
            # a procedure without a record: nothing is folded into it, and
            # its file is the one the records around it name
            if len(result) >= limit:
                return fill_files(result), True
            sal = frame.find_sal()
            recs = frame_records(frame, lean=True)
            symfile = source_name(frame, sal)
            last = [None, [lean, record_file(recs[-1], sal) if recs else None, algol_line(frame, sal)], True, symfile]
            result.append(last)
        elif is_algol_frame(frame):
            recs = frame_records(frame)
            if recs:
                rec = int(recs[-1])
                own = own_record(frame) == rec
                if last is not None and last[0] == rec:
                    if own:
                        last[2] = True
                else:
                    if len(result) >= limit:
                        return fill_files(result), True
                    sal = frame.find_sal()
                    last = [rec, [record_proc(recs[-1]), record_file(recs[-1], sal), algol_line(frame, sal)], own]
                    result.append(last)
            elif read_local(frame, "my_dsa") is not None:
                # a procedure that has only begun (its record is not filled
                # in yet), or whose record the debugging information lost
                m = FUNCTION_NAME.match(frame.name() or "")
                if m:
                    if len(result) >= limit:
                        return fill_files(result), True
                    sal = frame.find_sal()
                    symfile = source_name(frame, sal)
                    last = [None, [m.group(1), None, algol_line(frame, sal)], True, symfile]
                    result.append(last)
        frame = frame.older()
    return fill_files(result), False


def algol_line(frame, sal):
    """The Algol line of a frame.  Optimized code may give the place of a
    call the line of the runtime's header whose code the C compiler wrote in
    line there: the line of the Algol source before it is taken then."""
    if sal.symtab is None or not sal.symtab.filename.endswith((".c", ".h")):
        return sal.line
    block = function_block(frame)
    symtab = block.function.symtab if block is not None else None
    if symtab is None or symtab.filename.endswith((".c", ".h")):
        return sal.line
    pc = frame.pc() - (0 if frame.type() != gdb.NORMAL_FRAME or frame == gdb.newest_frame() else 1)
    entries = list(symtab.linetable())
    # the function, else (where none of its code has an Algol line) the
    # function it was written in line in
    while block is not None and block.function is not None:
        best = first = None
        for entry in entries:
            if block.start <= entry.pc < block.end and entry.line > 0:
                if entry.pc <= pc and (best is None or entry.pc >= best.pc):
                    best = entry
                if first is None or entry.pc < first.pc:
                    first = entry
        # before the first line of the function (in its prologue): its
        # heading
        best = best or first
        if best is not None:
            return best.line
        block = block.superblock
        while block is not None and block.function is None and not (block.is_static or block.is_global):
            block = block.superblock
    return sal.line


def source_name(frame, sal):
    """The name of the Algol source of a frame's function, without its
    folder."""
    block = function_block(frame)
    symtab = block.function.symtab if block is not None and block.function.symtab is not None else sal.symtab
    return os.path.basename(symtab.filename) if symtab is not None else "?"


def fill_files(acts):
    """The source file of an activation without a record: the one of the
    next activation out that has one, as the runtime names it, else the
    name of the file its lines come from."""
    known = None
    for a in reversed(acts):
        if a[1][1] is None:
            a[1][1] = known if known is not None else a[3]
        else:
            known = a[1][1]
    return acts


class AlgolBacktrace(gdb.Command):
    """Show the active Algol procedures, innermost first, with file and line.

algol bt [N] shows N of them (default 50).  An actual parameter called by
name runs in the procedure it was written in: its evaluation is shown as that
procedure, marked (actual parameter)."""

    def __init__(self):
        super().__init__("algol bt", gdb.COMMAND_STACK)

    def invoke(self, argument, from_tty):
        run_command(lambda: self.show(argument.strip()))

    def show(self, argument):
        limit = ACTIVATIONS_SHOWN
        if argument:
            if not argument.isdigit() or int(argument) == 0:
                raise AlgolError("usage: algol bt [N], N a positive number")
            limit = int(argument)
        acts, more = activations(limit)
        if not acts:
            raise AlgolError("no Algol procedure is active")
        for n, (_, (proc, file, line), own, *_) in enumerate(acts):
            note = "" if own else "  (actual parameter)"
            gdb.write("#%-2d %s at %s:%d%s\n" % (n, proc, file, line, note))
        if more:
            gdb.write("(more activations follow: algol bt N shows N)\n")


class AlgolBreak(gdb.Command):
    """Stop whenever an Algol procedure is called.

algol break NAME stops the program at the first line of the body of
procedure NAME, where its parameters have their values."""

    def __init__(self):
        super().__init__("algol break", gdb.COMMAND_BREAKPOINTS)

    def invoke(self, argument, from_tty):
        run_command(lambda: self.set(argument.strip()))

    def set(self, name):
        if not re.match(r"^[A-Za-z][A-Za-z0-9]*$", name):
            raise AlgolError("usage: algol break NAME, NAME an Algol procedure")
        text = gdb.execute("info functions -q -n ^%s_[0-9]" % name, to_string=True)
        functions = []
        for line in text.splitlines():
            m = re.search(r"\b(%s_[0-9]+(?:_v)?)\(" % name, line)
            if m and m.group(1) not in functions and not is_library(m.group(1)):
                functions.append(m.group(1))
        # a function that the C compiler writes in line at every call has
        # no code of its own to list: its copies are found in the blocks of
        # the program's code
        pattern = re.compile(r"^%s_[0-9]+(_v)?$" % name)
        for f in sorted(functions_in_line()):
            if pattern.match(f) and f not in functions:
                functions.append(f)
        for f in list(functions):
            if not f.endswith("_v") and f + "_v" not in functions:
                functions.append(f + "_v")
        places = [p for f in functions for p in body_start(f)]
        if not places:
            raise AlgolError('no Algol procedure "%s" in this program' % name)
        for location in places:
            gdb.Breakpoint(location)


_in_line = []  # the names of functions written in line, once found


def functions_in_line():
    """The names of the functions of the program's code, those the C
    compiler wrote in line included (gdb lists only functions with code of
    their own): the functions of the blocks at each address of the main
    program's compilation unit."""
    if _in_line:
        return _in_line[0]
    names = set()
    try:
        main = gdb.lookup_global_symbol("main_program_0")
        unit = main.symtab.static_block() if main is not None and main.symtab is not None else None
    except (gdb.error, RuntimeError):
        unit = None
    pc, last = (unit.start, None) if unit is not None else (0, None)
    while unit is not None and pc < unit.end:
        try:
            block = gdb.block_for_pc(pc)
        except RuntimeError:
            block = None
        if block is not None and (block.start, block.end) != last:
            last = (block.start, block.end)
            while block is not None and not (block.is_static or block.is_global):
                if block.function is not None:
                    names.add(block.function.name)
                block = block.superblock
        pc += 1
    _in_line.append(names)
    return names


def is_library(function):
    """Whether function is the runtime's (a standard procedure)."""
    sym = gdb.lookup_global_symbol(function) or gdb.lookup_static_symbol(function)
    return sym is None or sym.symtab is None or sym.symtab.filename.endswith((".c", ".h"))


def body_start(function):
    """Where a procedure's body begins, in each copy of its function (the
    C compiler may have written it in line at its calls): the first line
    after its heading, where its parameters have their values."""
    try:
        sals = gdb.decode_line(function)[1] or []
    except gdb.error:
        return []
    places = []
    for sal in sals:
        block = gdb.block_for_pc(sal.pc)
        while block is not None and (block.function is None or block.function.name != function):
            block = block.superblock
        if block is None:
            continue
        # the lines of the Algol source (an optimized copy in line may begin
        # with code of the runtime's header) after the heading, which comes
        # first in the source
        symtab = block.function.symtab or sal.symtab
        entries = [
            e
            for e in (symtab.linetable() if symtab is not None else [])
            if block.start <= e.pc < block.end and e.line > 0 and in_block(e.pc, block)
        ]
        heading = min(e.line for e in entries) if entries else sal.line
        best = None
        for entry in entries:
            if entry.line > heading and (best is None or entry.pc < best):
                best = entry.pc
        place = code_symbol(best if best is not None else sal.pc)
        if place is not None:
            places.append(place)
    return places


def in_block(pc, block):
    inner = gdb.block_for_pc(pc)
    while inner is not None and not (inner.start == block.start and inner.end == block.end):
        inner = inner.superblock
    return inner is not None


def code_symbol(pc):
    """A place for a breakpoint at pc: relative to the symbol of the code
    around it, so that gdb moves it with the program's load address."""
    text = gdb.execute("info symbol %d" % pc, to_string=True)
    m = re.match(r"^([A-Za-z_][A-Za-z0-9_]*)(?: \+ ([0-9]+))? in section", text)
    if m:
        return "*%s+%d" % (m.group(1), int(m.group(2) or 0))
    # a copy the C compiler made of a function (show_3_v.constprop.0) has a
    # name gdb's expressions cannot take: the place is given relative to the
    # main program instead
    main = gdb.lookup_global_symbol("main_program_0")
    if main is None:
        return None
    return "*main_program_0%+d" % (pc - int(main.value().address))


# ---------------------------------------------------------------------------
# The stop at a fault


_evaluating = [False]
_stopped_in = [None]  # the process stopped at its fault
_reported = [None]  # the process whose fault was reported
_armed = {}  # the breakpoints of the fault paths, by function
_reports = []  # those on the start of a fault report
_trap_seen = []  # the signals that stopped a call of an actual parameter


class FaultStop(gdb.Breakpoint):
    """Where the program ends: it stops there after a fault report."""

    def __init__(self, spec):
        super().__init__(spec, internal=True)
        self.silent = True

    def stop(self):
        if _evaluating[0]:
            return True
        pid = gdb.selected_inferior().pid
        if _stopped_in[0] == pid:
            return False  # one stop per fault: exit calls _exit
        if _reported[0] != pid and not called_from(FAULT_CALLERS):
            return False
        _stopped_in[0] = pid
        return True


def called_from(names):
    frame, n = gdb.newest_frame().older(), 0
    while frame is not None and n < 8:
        if frame.name() in names:
            return True
        frame, n = frame.older(), n + 1
    return False


class FaultReport(gdb.Breakpoint):
    """The start of a fault report: noted, so that the program stops where
    it ends; and while gdb runs an actual parameter, the call is given up
    here, before the runtime reports the fault and ends the program."""

    def __init__(self, spec):
        super().__init__(spec, internal=True)
        self.silent = True
        self.text = None

    def stop(self):
        if not _evaluating[0]:
            _reported[0] = gdb.selected_inferior().pid
            return False
        try:
            self.text = gdb.newest_frame().read_var("text").string()
        except (ValueError, gdb.error, gdb.MemoryError, UnicodeDecodeError):
            self.text = None
        return True


def on_stop(event):
    if _evaluating[0] and isinstance(event, gdb.SignalEvent):
        _trap_seen.append(event.stop_signal)
        return
    if not isinstance(event, gdb.BreakpointEvent):
        return
    if not any(isinstance(b, FaultStop) for b in event.breakpoints):
        return
    if _evaluating[0]:
        return
    try:
        frame = algol_frame(gdb.newest_frame())
    except AlgolError:
        gdb.write("The program stopped at its fault, before it exits.\n")
        return
    frame.select()
    acts, _ = activations(1, gdb.newest_frame())
    if acts:
        where = "%s at %s:%d" % tuple(acts[0][1])
    else:
        sal = frame.find_sal()
        where = "%s:%d" % (sal.symtab.filename if sal.symtab else "?", sal.line)
    gdb.write("The program stopped at its fault, before it exits: in %s\n" % where)
    gdb.write("(algol bt shows the active procedures, algol locals the variables; continue ends the program)\n")


def arm_fault_stops(event=None):
    """Breakpoints on the start of a fault report, and on exit and _exit,
    where the program stops once a fault was reported; set as soon as the
    program's symbols tell where they are."""
    for name, kind in ((FAULT_REPORT, FaultReport), ("fault", FaultReport), ("exit", FaultStop), ("_exit", FaultStop)):
        if name in _armed:
            continue
        try:
            found = gdb.lookup_global_symbol(name) is not None or gdb.lookup_static_symbol(name) is not None
            if not found:
                gdb.decode_line(name)
        except gdb.error:
            continue
        _armed[name] = kind(name)
        if kind is FaultReport:
            _reports.append(_armed[name])


def install():
    AlgolCommand()
    AlgolPrint()
    AlgolLocals()
    AlgolBacktrace()
    AlgolBreak()
    AlgolValue()
    gdb.events.stop.connect(on_stop)
    gdb.events.new_objfile.connect(arm_fault_stops)
    gdb.events.new_objfile.connect(clear_caches)
    # The runtime turns arithmetic traps and a stack overflow into fault
    # reports through its signal handlers: the program stops after the
    # report instead of at the signal.
    gdb.execute("handle SIGFPE SIGSEGV SIGBUS nostop noprint pass", to_string=True)
    arm_fault_stops()


if not getattr(gdb, "_algol60_commands", False):
    gdb._algol60_commands = True
    install()
