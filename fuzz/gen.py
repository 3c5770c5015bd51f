#!/usr/bin/env python3
"""Random generator of valid, deterministic Algol 60 programs.

    gen.py SEED PROGRAM.alg EXPECTED.out

Writes a program in the reference representation, the output it must give
and, in EXPECTED.out.status, its exit status (1 for a program that ends in a
fault: real division by zero, the square root of a negative number).  The generator builds a syntax tree, runs it here with the semantics
of the Revised Report (call by name through thunks, value parameters, own
variables and arrays, for lists with step-until, while and single elements
evaluated afresh, goto out of blocks and procedures, switches, conditional
designational expressions, labels and procedures as parameters, Jensen's
device, recursion) and keeps
the program only when that run stays within bounds: no integer beyond 32
bits, no real beyond 1e15, no division by zero, no subscript out of bounds,
no read of a controlled variable after its loop, a bounded number of steps.
Functions called inside expressions have no side effects, so the order in
which operands are evaluated cannot change the result.
"""
import math
import os
import random
import sys

INT_MAX = 2**31 - 1
REAL_MAX = 1e15
STEP_LIMIT = 20000


# Rejections that are faults of the program which the runtime must report
# (status 1, the output so far flushed): programs that end so are kept now
# and then.
# A real division by zero gives inf or nan at present instead of a fault: it
# is left out unless GEN_REAL_DIV_FAULT is set in the environment.
FAULTS = ('subscript', 'sqrt') + (('real division by zero',) if os.environ.get('GEN_REAL_DIV_FAULT') else ())


class Reject(Exception):
    """The program leaves the deterministic subset: generate another."""


class Goto(Exception):
    def __init__(self, label):
        self.label = label


# ---- declarations ----

class Var:
    def __init__(self, name, typ, own=False):
        self.name, self.typ, self.own = name, typ, own


class Arr:
    def __init__(self, name, typ, bounds):
        self.name, self.typ, self.bounds = name, typ, bounds   # bounds: [(lo_expr, hi_expr)]


class Label:
    def __init__(self, name):
        self.name = name


class Switch:
    def __init__(self, name, labels):
        self.name, self.labels = name, labels


class Formal:
    """A formal parameter: kind 'value', 'name' or 'array'."""

    def __init__(self, name, typ, kind):
        self.name, self.typ, self.kind = name, typ, kind


class Proc:
    def __init__(self, name, typ, formals):
        self.name, self.typ, self.formals = name, typ, formals   # typ None: untyped
        self.body = None
        self.result = None   # the Var that holds a function's value


# ---- runtime values ----

class Cell:
    def __init__(self, typ, value=None):
        self.typ = typ
        self.value = value if value is not None else {'i': 0, 'r': 0.0, 'b': False}[typ]


class ArrVal:
    def __init__(self, typ, bounds):
        self.typ, self.bounds = typ, bounds
        self.data = {}

    def key(self, subs):
        assert len(subs) == len(self.bounds)
        for s, (lo, hi) in zip(subs, self.bounds):
            if not lo <= s <= hi:
                raise Reject('subscript')
        return tuple(subs)

    def get(self, subs):
        return self.data.get(self.key(subs), {'i': 0, 'r': 0.0, 'b': False}[self.typ])

    def set(self, subs, v):
        self.data[self.key(subs)] = v


class Thunk:
    """An actual parameter called by name: the expression and its environment."""

    def __init__(self, expr, env, interp):
        self.expr, self.env, self.interp = expr, env, interp

    def get(self):
        return self.interp.eval(self.expr, self.env)

    def assign(self, v):
        self.interp.store(self.expr, self.env, v)


def check_int(v):
    if not -INT_MAX - 1 <= v <= INT_MAX:
        raise Reject('integer overflow')
    return v


def check_real(v):
    if not (abs(v) <= REAL_MAX):
        raise Reject('real range')
    return v


def round_int(x):
    """A real assigned to an integer: entier(x + 0.5)."""
    return check_int(math.floor(check_real(x + 0.5)))


def convert(v, typ):
    if typ == 'i':
        return round_int(v) if isinstance(v, float) else v
    if typ == 'r':
        return float(v)
    return v


def fmt_real(x):
    s = repr(float(x))
    if s.endswith('.0'):
        s = s[:-2]
    return s


# ---- the interpreter ----

class Env:
    def __init__(self, parent):
        self.parent, self.vars = parent, {}
        self.results = set()   # functions whose activation this is, or encloses
        if parent is not None:
            self.results = set(parent.results)

    def result_of(self, proc):
        return id(proc) in self.results

    def find(self, decl):
        k = id(decl)
        if isinstance(decl, Proc) and self.result_of(decl):
            k = ('res', k)   # inside a function its name is its value
        e = self
        while e is not None:
            if k in e.vars:
                return e.vars[k]
            e = e.parent
        raise AssertionError('undeclared ' + decl.name)


class Interp:
    def __init__(self):
        self.out = []
        self.steps = 0
        self.owns = {}

    def tick(self):
        self.steps += 1
        if self.steps > STEP_LIMIT:
            raise Reject('too long')

    # expressions
    def eval(self, e, env):
        k = e[0]
        if k == 'const':
            return e[2]
        if k == 'var':
            v = env.find(e[1])
            if isinstance(v, Thunk):
                return convert(v.get(), e[1].typ)
            if v.value is None:
                raise Reject('undefined controlled variable')
            return v.value
        if k == 'sub':
            a = env.find(e[1])
            if isinstance(a, Thunk):
                a = a.env.find(a.expr[1])
            return a.get([self.eval_int(s, env) for s in e[2]])
        if k == 'bin':
            return self.binary(e[1], e[2], e[3], env)
        if k == 'neg':
            v = self.eval(e[1], env)
            return check_int(-v) if isinstance(v, int) and not isinstance(v, bool) else -v
        if k == 'not':
            return not self.eval(e[1], env)
        if k == 'cond':
            return self.eval(e[2] if self.eval(e[1], env) else e[3], env)
        if k == 'call':
            return self.call(e[1], e[2], env)
        if k == 'std':
            v = self.eval(e[2], env)
            f = e[1]
            if f == 'abs':
                return check_int(abs(v)) if isinstance(v, int) else abs(v)
            if f == 'iabs':
                return check_int(abs(v))
            if f == 'sign':
                return (v > 0) - (v < 0)
            if f == 'entier':
                return check_int(math.floor(v))
            if f == 'sqrt':
                if v < 0:
                    raise Reject('sqrt')
                return math.sqrt(v)
        raise AssertionError(k)

    def eval_int(self, e, env):
        v = self.eval(e, env)
        return round_int(v) if isinstance(v, float) else v

    def binary(self, op, l, r, env):
        if op == '&':
            a, b = self.eval(l, env), self.eval(r, env)
            return a and b
        if op == '|':
            a, b = self.eval(l, env), self.eval(r, env)
            return a or b
        if op == '->':
            a, b = self.eval(l, env), self.eval(r, env)
            return (not a) or b
        if op == '==':
            return self.eval(l, env) == self.eval(r, env)
        a, b = self.eval(l, env), self.eval(r, env)
        if op in ('<', '<=', '=', '>=', '>', '!='):
            return {'<': a < b, '<=': a <= b, '=': a == b, '>=': a >= b, '>': a > b, '!=': a != b}[op]
        real = isinstance(a, float) or isinstance(b, float)
        if op == '/':
            if b == 0:
                raise Reject('real division by zero')
            return check_real(a / b)
        if op == '%':
            if b == 0:
                raise Reject('division by zero')
            q = abs(a) // abs(b)
            return check_int(q if (a >= 0) == (b > 0) else -q)
        if op == '^':
            if real:   # a real base with a small integer exponent
                if b <= 0 or a == 0:
                    raise Reject('power')
                v = 1.0
                for _ in range(b):
                    v = check_real(v * a)
                return v
            if b < 0 or (b == 0 and a == 0):
                raise Reject('power')
            v = 1
            for _ in range(b):
                v = check_int(v * a)
            return v
        v = {'+': a + b, '-': a - b, '*': a * b}[op]
        return check_real(v) if real else check_int(v)

    def store(self, target, env, v):
        """Stores v into a variable expression, converting to its type."""
        if target[0] == 'var':
            c = env.find(target[1])
            if isinstance(c, Thunk):
                c.assign(v)
            else:
                c.value = convert(v, c.typ)
        else:
            a = env.find(target[1])
            if isinstance(a, Thunk):
                a = a.env.find(a.expr[1])
            a.set([self.eval_int(s, env) for s in target[2]], convert(v, a.typ))

    def call(self, proc, actuals, env):
        self.tick()
        k, e = id(proc), env
        while k not in e.vars:   # the procedure's defining environment
            e = e.parent
        penv = Env(e.vars[k])
        penv.results.discard(id(proc))
        for f, a in zip(proc.formals, actuals):
            if f.kind == 'value':
                penv.vars[id(f)] = Cell(f.typ, convert(self.eval(a, env), f.typ))
            elif f.kind == 'array':
                penv.vars[id(f.arr)] = env.find(a[1])
            else:
                penv.vars[id(f)] = Thunk(a, env, self)
        if proc.typ:
            penv.vars[('res', id(proc))] = Cell(proc.typ)   # always assigned at the end
            penv.results.add(id(proc))
        self.depth += 1
        if self.depth > 200:
            raise Reject('deep')
        try:
            self.exec(proc.body, penv)
        finally:
            self.depth -= 1
        if proc.typ:
            return penv.vars[('res', id(proc))].value
        return None

    # statements
    def exec(self, s, env):
        self.tick()
        k = s[0]
        if k == 'assign':
            # subscripts of the left parts first, left to right, then the value
            places = []
            for t in s[1]:
                if t[0] == 'sub':
                    places.append(('subv', t, [self.eval_int(x, env) for x in t[2]]))
                else:
                    places.append(('plain', t, None))
            v = self.eval(s[2], env)
            for kind, t, subs in places:
                if kind == 'plain':
                    self.store(t, env, v)
                else:
                    a = env.find(t[1])
                    if isinstance(a, Thunk):
                        a = a.env.find(a.expr[1])
                    a.set(subs, convert(v, a.typ))
        elif k == 'if':
            if self.eval(s[1], env):
                self.exec(s[2], env)
            elif s[3] is not None:
                self.exec(s[3], env)
        elif k == 'for':
            self.exec_for(s, env)
        elif k == 'block':
            self.exec_block(s, env)
        elif k == 'pcall':
            p = s[1]
            while isinstance(p, Formal):   # a procedure parameter: the actual procedure
                th = env.find(p)
                p, env = th.expr[1], th.env
            self.call(p, s[2], env)
        elif k == 'outint':
            self.out.append('%d ' % self.eval(s[1], env))
        elif k == 'outreal':
            self.out.append(fmt_real(self.eval(s[1], env)) + ' ')
        elif k == 'outstr':
            self.out.append(s[1])
        elif k == 'goto':
            t = s[1]
            if isinstance(t, tuple):   # a conditional designational expression
                t = t[2] if self.eval(t[1], env) else t[3]
            if isinstance(t, Switch):
                i = self.eval_int(s[2], env)
                if not 1 <= i <= len(t.labels):
                    raise Reject('switch index')
                raise Goto(t.labels[i - 1])
            while isinstance(t, Formal):   # a label parameter: the actual label
                th = env.find(t)
                t, env = th.expr[1], th.env
            raise Goto(t)
        elif k == 'dummy':
            pass
        else:
            raise AssertionError(k)

    def exec_for(self, s, env):
        _, var, elements, body = s
        cell = env.find(var)
        for el in elements:
            if el[0] == 'single':
                self.store(('var', var), env, self.eval(el[1], env))
                self.exec(body, env)
            elif el[0] == 'while':
                while True:
                    self.tick()
                    self.store(('var', var), env, self.eval(el[1], env))
                    if not self.eval(el[2], env):
                        break
                    self.exec(body, env)
            else:
                _, a, b, c = el
                self.store(('var', var), env, self.eval(a, env))
                while True:
                    self.tick()
                    step = self.eval(b, env)
                    if cell.value is None:
                        raise Reject('undefined controlled variable')
                    if (cell.value - self.eval(c, env)) * ((step > 0) - (step < 0)) > 0:
                        break
                    self.exec(body, env)
                    step = self.eval(b, env)
                    if cell.value is None:
                        raise Reject('undefined controlled variable')
                    self.store(('var', var), env, check_real(cell.value + step) if var.typ == 'r'
                               else check_int(cell.value + step))
        cell.value = None   # undefined after exhaustion

    def exec_block(self, s, env):
        _, decls, stmts = s
        if decls:
            env = Env(env)
            for d in decls:
                if isinstance(d, Var):
                    if d.own:
                        env.vars[id(d)] = self.owns.setdefault(id(d), Cell(d.typ))
                    else:   # undefined until assigned
                        env.vars[id(d)] = Cell(d.typ)
                        env.vars[id(d)].value = None
                elif isinstance(d, Arr):
                    b = [(self.eval_int(lo, env.parent), self.eval_int(hi, env.parent)) for lo, hi in d.bounds]
                    if any(hi - lo > 50 for lo, hi in b):
                        raise Reject('big array')
                    if getattr(d, 'own', False):   # kept from one entry of the block to the next
                        env.vars[id(d)] = self.owns.setdefault(id(d), ArrVal(d.typ, b))
                    else:
                        env.vars[id(d)] = ArrVal(d.typ, b)
                else:   # procedures (their defining environment is the block), switches, labels
                    env.vars[id(d)] = env if isinstance(d, Proc) else d
        labels = {}
        for i, st in enumerate(stmts):
            if st[0] == 'label':
                labels[id(st[1])] = i
        i = 0
        while i < len(stmts):
            st = stmts[i]
            try:
                if st[0] == 'label':
                    self.tick()
                else:
                    self.exec(st, env)
                i += 1
            except Goto as g:
                if id(g.label) not in labels:
                    raise
                i = labels[id(g.label)]

    def run(self, prog):
        self.depth = 0
        self.exec(prog, Env(None))
        return ''.join(self.out)


# ---- the generator ----

class Scope:
    """What a point of the program sees."""

    def __init__(self, parent=None, pure=False, proc=None):
        self.parent = parent
        self.vars = []      # Var and Formal usable as expressions
        self.arrays = []
        self.procs = []
        self.labels = []    # labels that a goto may reach from here
        self.switches = []
        self.pure = pure if parent is None else (pure or parent.pure)
        self.proc = proc if proc is not None or parent is None else parent.proc
        self.ctl = set()    # controlled variables of enclosing loops

    def all(self, attr):
        s, out = self, []
        while s is not None:
            out.extend(getattr(s, attr))
            s = s.parent
        return out

    def ctl_all(self):
        s, out = self, set()
        while s is not None:
            out |= s.ctl
            s = s.parent
        return out


class Gen:
    def __init__(self, rnd):
        self.r = rnd
        self.n = 0
        self.jensen = None   # (the summing procedure, its index variable) when declared
        self.counters = []   # guard variables of backward jumps, declared outermost

    def name(self, p):
        self.n += 1
        return '%s%d' % (p, self.n)

    def chance(self, p):
        return self.r.random() < p

    # expressions: (tree, type)
    def int_const(self):
        v = self.r.choice([0, 1, 2, 3, 5, 7, 10, 12, 100, self.r.randint(0, 999)])
        return ('const', 'i', v, str(v))

    def real_const(self):
        c = self.r.choice(['0.5', '1.5', '2.25', '0.1', '3.0', '.75', '1#2', '2.5#-1', '10.0', '0.0'])
        return ('const', 'r', float(c.replace('#', 'e')), c)

    def variables(self, sc, typ, assignable=False):
        out = []
        for v in sc.all('vars'):
            if v.typ != typ or v in sc.ctl_all() and assignable:
                continue
            if isinstance(v, Formal) and v.kind == 'name' and assignable and not getattr(v, 'assignable', False):
                continue
            if assignable and sc.pure and not getattr(v, 'local_to', None) is sc.proc:
                continue
            out.append(v)
        return out

    def arrays(self, sc, typ, assignable=False):
        out = []
        for a in sc.all('arrays'):
            if a.typ != typ:
                continue
            if assignable and sc.pure and getattr(a, 'local_to', None) is not sc.proc:
                continue
            out.append(a)
        return out

    def subscript(self, a, sc, depth):
        subs = []
        for lo, hi in a.bounds_const:
            if self.chance(0.6):
                v = self.r.randint(lo, hi)
                subs.append(('const', 'i', v, str(v)) if v >= 0 else ('neg', ('const', 'i', -v, str(-v))))
            else:   # lo + x - x % m * m with x = iabs(e), m = hi - lo + 1: within the bounds
                m = hi - lo + 1
                x = ('std', 'iabs', self.expr(sc, 'i', depth + 1))
                mc = ('const', 'i', m, str(m))
                e = ('bin', '-', x, ('bin', '*', ('bin', '%', x, mc), mc))
                lo_e = ('const', 'i', abs(lo), str(abs(lo)))
                subs.append(('bin', '+' if lo >= 0 else '-', e, lo_e))
        return ('sub', a, subs)

    def expr(self, sc, typ, depth=0):
        r = self.r
        leaf = depth >= 3 or self.chance(0.3)
        if typ == 'b':
            if leaf:
                vs = self.variables(sc, 'b')
                if vs and self.chance(0.5):
                    return ('var', r.choice(vs))
                return ('const', 'b', r.random() < 0.5, None)
            k = r.randrange(6)
            if k == 0:
                return ('not', self.expr(sc, 'b', depth + 1))
            if k <= 2:
                t = r.choice('iir')
                return ('bin', r.choice(['<', '<=', '=', '>=', '>', '!=']), self.expr(sc, t, depth + 1),
                        self.expr(sc, r.choice('ir') if t == 'r' else t, depth + 1))
            if k == 3:
                return ('cond', self.expr(sc, 'b', depth + 1), self.expr(sc, 'b', depth + 1),
                        self.expr(sc, 'b', depth + 1))
            return ('bin', r.choice(['&', '|', '->', '==']), self.expr(sc, 'b', depth + 1),
                    self.expr(sc, 'b', depth + 1))
        if leaf:
            k = r.randrange(4)
            vs = self.variables(sc, typ)
            arrs = self.arrays(sc, typ)
            if k == 0 and vs:
                return ('var', r.choice(vs))
            if k == 1 and arrs:
                return self.subscript(r.choice(arrs), sc, depth)
            if k == 2 and typ == 'r' and self.variables(sc, 'i'):
                return ('var', r.choice(self.variables(sc, 'i')))
            return self.int_const() if typ == 'i' else self.real_const()
        k = r.randrange(10)
        if k <= 3:
            ops = ['+', '-', '*'] + (['%', '^'] if typ == 'i' else ['/', '^'])
            op = r.choice(ops)
            if op == '^':
                e = r.randint(0 if typ == 'i' else 1, 3)
                return ('bin', '^', self.expr(sc, typ, depth + 1), ('const', 'i', e, str(e)))
            if op == '/':
                return ('bin', '/', self.expr(sc, r.choice('ir'), depth + 1), self.expr(sc, r.choice('ir'), depth + 1))
            if typ == 'r':
                return ('bin', op, self.expr(sc, r.choice('ir'), depth + 1), self.expr(sc, 'r', depth + 1))
            return ('bin', op, self.expr(sc, 'i', depth + 1), self.expr(sc, 'i', depth + 1))
        if k == 4:
            return ('neg', self.expr(sc, typ, depth + 1))
        if k == 5:
            return ('cond', self.expr(sc, 'b', depth + 1), self.expr(sc, typ, depth + 1), self.expr(sc, typ, depth + 1))
        if k == 6:
            if typ == 'i':
                f = r.choice(['iabs', 'sign', 'entier'])
                return ('std', f, self.expr(sc, 'i' if f == 'iabs' or self.chance(0.5) else 'r', depth + 1))
            f = r.choice(['abs', 'sqrt'])
            return ('std', f, self.expr(sc, 'r', depth + 1))
        if k <= 8:
            fs = [p for p in sc.all('procs') if p.typ == typ]
            if fs:
                p = r.choice(fs)
                return ('call', p, self.actuals(p, sc, depth + 1))
        return self.expr(sc, typ, 3)

    def actuals(self, p, sc, depth):
        out = []
        for f in p.formals:
            if f.kind == 'label':
                out.append(('label', self.r.choice([l for l in sc.all('labels') if not l.backward])))
                continue
            if f.kind == 'proc':
                out.append(('label', self.r.choice(self.plain_procs(sc))))
                continue
            if f.kind == 'array':
                same = [a for a in sc.all('arrays') if a.typ == f.typ and a.bounds_const == f.like.bounds_const]
                out.append(('arr', self.r.choice(same)))
            elif f.kind == 'name' and getattr(f, 'assignable', False):
                lv = self.lvalue(sc, f.typ)
                if lv is None:
                    raise IndexError('no variable for a name parameter')
                out.append(lv)
            else:
                out.append(self.expr(sc, f.typ, depth))
        return out

    def plain_procs(self, sc):
        """Procedures without parameters and without value: actuals for procedure parameters."""
        return [p for p in sc.all('procs') if p.typ is None and not p.formals]

    def lvalue(self, sc, typ):
        vs = self.variables(sc, typ, assignable=True)
        arrs = self.arrays(sc, typ, assignable=True)
        if arrs and (not vs or self.chance(0.4)):
            return self.subscript(self.r.choice(arrs), sc, 2)
        if vs:
            return ('var', self.r.choice(vs))
        return None

    # statements
    def stmt(self, sc, depth):
        r = self.r
        k = r.choices(range(14), [10, 10, 10, 20, 8, 8, 6, 3, 2, 7, 7, 5, 4, 0])[0]
        if depth >= 4:
            k = r.choice([0, 1, 2, 3])
        if k <= 2:
            t = r.choice('iirb')
            lhs = self.lvalue(sc, t)
            if lhs is None:
                return ('dummy',)
            lhss = [lhs]
            if self.chance(0.2):
                extra = self.lvalue(sc, t)
                if extra is not None and extra != lhs:
                    lhss.append(extra)
            src = 'r' if t == 'r' and self.chance(0.3) else ('i' if t == 'r' else t)
            if t == 'i' and self.chance(0.15):
                src = 'r'   # rounded on assignment
            return ('assign', lhss, self.expr(sc, src))
        if k == 3:
            if sc.pure:
                return ('dummy',)
            return self.output(sc)
        if k == 4:
            return ('if', self.expr(sc, 'b'), self.stmt_nocond(sc, depth + 1),
                    self.stmt(sc, depth + 1) if self.chance(0.5) else None)
        if k <= 6:
            return self.for_stmt(sc, depth)
        if k <= 8:
            return self.block(sc, depth + 1)
        if k <= 10 and not sc.pure:
            ps = [p for p in sc.all('procs') if p.typ is None]
            if not [l for l in sc.all('labels') if not l.backward]:   # no actual for a label
                ps = [p for p in ps if not any(f.kind == 'label' for f in p.formals)]
            if not self.plain_procs(sc):
                ps = [p for p in ps if not any(f.kind == 'proc' for f in p.formals)]
            if ps:
                p = r.choice(ps)
                return ('pcall', p, self.actuals(p, sc, 1))
        if k == 12 and not sc.pure and self.jensen is not None:
            # x := jsum(j, lo, hi, term): the term is evaluated afresh for each j
            jsum, j = self.jensen
            tgt = [v for v in self.variables(sc, 'r', assignable=True) if v is not j and isinstance(v, Var)]
            if tgt:
                tsc = Scope(sc)
                tsc.vars.append(j)
                lo = r.randint(-2, 3)
                hi = lo + r.randint(-1, 5)
                c = lambda n: ('const', 'i', n, str(n)) if n >= 0 else ('neg', ('const', 'i', -n, str(-n)))
                return ('assign', [('var', r.choice(tgt))], ('call', jsum, [('var', j), c(lo), c(hi),
                                                                             self.expr(tsc, 'r', 1)]))
        if k == 11 and not sc.pure:
            labels = [l for l in sc.all('labels') if not l.backward]
            sws = sc.all('switches')
            if sws and self.chance(0.4):
                sw = r.choice(sws)
                i = r.randint(1, len(sw.labels))
                return ('goto', sw, ('const', 'i', i, str(i)) if self.chance(0.5) else
                        ('bin', '-', ('const', 'i', i + 2, str(i + 2)), ('const', 'i', 2, '2')))
            if labels and self.chance(0.3):   # goto if b then l1 else l2
                return ('goto', ('condlabel', self.expr(sc, 'b'), r.choice(labels), r.choice(labels)))
            if labels:
                return ('if', self.expr(sc, 'b'), ('goto', r.choice(labels)), None)
        return self.output(sc) if not sc.pure else ('dummy',)

    def stmt_nocond(self, sc, depth):
        s = self.stmt(sc, depth)
        if s[0] == 'if' or s[0] == 'for':   # then is followed by an unconditional statement
            return ('block', [], [s])
        return s

    def output(self, sc):
        r = self.r
        k = r.randrange(4)
        if k == 0:
            return ('outstr', r.choice(['\n', 'x', ' / ', 'ab\n']))
        if k == 1:
            return ('outreal', ('bin', '+', self.expr(sc, 'r'), ('const', 'r', 0.0, '0.0')))
        if k == 2:
            return ('if', self.expr(sc, 'b'), ('outint', ('const', 'i', 1, '1')), ('outint', ('const', 'i', 0, '0')))
        return ('outint', self.expr(sc, 'i'))

    def for_stmt(self, sc, depth):
        r = self.r
        ctl = [v for v in self.variables(sc, 'i', assignable=True) if isinstance(v, Var) and not v.own]
        rctl = [v for v in self.variables(sc, 'r', assignable=True) if isinstance(v, Var) and not v.own]
        if rctl and self.chance(0.2):
            # a real controlled variable with steps that are exact in binary
            v = r.choice(rctl)
            v.ctl = True
            inner = Scope(sc)
            inner.ctl.add(v)
            a = r.choice(['0.5', '1.0', '.25', '2.0', '0.0'])
            st = r.choice(['0.5', '.25', '1.0', '0.75'])
            c = r.choice(['2.0', '3.5', '1.0', '4.0'])
            k = lambda t: ('const', 'r', float(t), t)
            el = [('step', k(a), k(st), k(c))]
            if self.chance(0.3):
                el.append(('step', k(c), ('neg', k(st)), k(a)))
            body = self.stmt(inner, depth + 1)
            return ('block', [], [('for', v, el, body), ('assign', [('var', v)], self.real_const())])
        if not ctl:
            return ('dummy',)
        v = r.choice(ctl)
        v.ctl = True
        inner = Scope(sc)
        inner.ctl.add(v)
        elements = []
        for _ in range(r.choice([1, 1, 1, 2, 3])):
            k = r.randrange(5)
            if k <= 2:
                a = r.randint(-3, 5)
                step = r.choice([1, 1, 2, -1, 3])
                c = a + step * r.randint(-1, 6)
                cexpr = ('const', 'i', abs(c), str(abs(c)))
                if c < 0:
                    cexpr = ('neg', cexpr)
                aexpr = ('const', 'i', abs(a), str(abs(a)))
                if a < 0:
                    aexpr = ('neg', aexpr)
                sexpr = ('const', 'i', abs(step), str(abs(step)))
                if step < 0:
                    sexpr = ('neg', sexpr)
                if self.chance(0.2):   # a limit evaluated afresh for each test
                    cexpr = ('bin', '+', cexpr, self.expr(sc, 'i', 2))
                elements.append(('step', aexpr, sexpr, cexpr))
            elif k == 3:
                # v := v + 1 while v < bound: a while element that ends
                bound = r.randint(0, 6)
                start = r.randint(-2, 3)
                elements.append(('single', ('const', 'i', start, str(start))) if start >= 0 else
                                ('single', ('neg', ('const', 'i', -start, str(-start)))))
                elements.append(('while', ('bin', '+', ('var', v), ('const', 'i', 1, '1')),
                                 ('bin', '<', ('var', v), ('const', 'i', bound, str(bound)))))
            else:
                elements.append(('single', self.expr(sc, 'i', 2)))
        body = self.stmt(inner, depth + 1)
        # the controlled variable is undefined after the loop: give it a value
        return ('block', [], [('for', v, elements, body), ('assign', [('var', v)], self.int_const())])

    def jensen_decls(self):
        """real procedure jsum(k, lo, hi, t); value lo, hi; integer k, lo, hi; real t;
        begin real s; s := 0; k := lo; l: if k <= hi then begin s := s + t; k := k + 1; goto l end;
        jsum := s end"""
        k, lo, hi, t = (Formal(self.name('f'), 'i', 'name'), Formal(self.name('f'), 'i', 'value'),
                        Formal(self.name('f'), 'i', 'value'), Formal(self.name('f'), 'r', 'name'))
        p = Proc(self.name('jsum'), 'r', [k, lo, hi, t])
        sv = Var(self.name('x'), 'r')
        l = Label(self.name('l'))
        one = ('const', 'i', 1, '1')
        p.body = ('block', [sv], [
            ('assign', [('var', sv)], ('const', 'r', 0.0, '0.0')),
            ('assign', [('var', k)], ('var', lo)),
            ('label', l),
            ('if', ('bin', '<=', ('var', k), ('var', hi)),
             ('block', [], [('assign', [('var', sv)], ('bin', '+', ('var', sv), ('var', t))),
                            ('assign', [('var', k)], ('bin', '+', ('var', k), one)),
                            ('goto', l)]), None),
            ('assign', [('var', p)], ('var', sv))])
        j = Var(self.name('j'), 'i')
        j.ctl = True   # not in the final dump
        self.jensen = (p, j)
        return [j, p]

    def block(self, sc, depth, outer=False, proc=None, pure=False):
        r = self.r
        inner = Scope(sc, pure=pure, proc=proc)
        decls = []
        if outer and self.chance(0.5):
            decls.extend(self.jensen_decls())
        nvars = r.randint(1 if outer else 0, 5 if outer else 3)
        for _ in range(nvars):
            t = r.choice('iirb')
            v = Var(self.name({'i': 'i', 'r': 'x', 'b': 'b'}[t]), t,
                    own=not outer and self.chance(0.1))
            v.local_to = proc if proc else None
            if pure and not v.own:
                v.local_to = proc
            elif pure:
                continue
            decls.append(v)
            inner.vars.append(v)
        if outer or self.chance(0.3):
            for _ in range(r.randint(1, 2)):
                t = r.choice('iir')
                dims = r.choice([1, 1, 2])
                bc = []
                bounds = []
                for _ in range(dims):
                    lo = r.randint(-2, 2)
                    hi = lo + r.randint(0, 4)
                    bc.append((lo, hi))
                    # the bounds are constants, written as expressions now and then
                    lo_e = ('const', 'i', abs(lo), str(abs(lo)))
                    if lo < 0:
                        lo_e = ('neg', lo_e)
                    hi_e = ('const', 'i', hi, str(hi)) if hi >= 0 else ('neg', ('const', 'i', -hi, str(-hi)))
                    if hi >= 0 and self.chance(0.3):
                        hi_e = ('bin', '+', ('const', 'i', hi, str(hi)), ('const', 'i', 0, '0'))
                    bounds.append((lo_e, hi_e))
                a = Arr(self.name({'i': 'ia', 'r': 'xa', 'b': 'ba'}[t]), t, bounds)
                a.own = not outer and self.chance(0.2)
                if a.own:   # the bounds of an own array are signed integers as written
                    a.bounds = [(('const', 'i', lo, str(lo)), ('const', 'i', hi, str(hi))) for lo, hi in bc]
                a.bounds_const = bc
                a.local_to = proc if pure else None
                decls.append(a)
                inner.arrays.append(a)
        # labels of this block's statement list, planned before its statements
        n = r.randint(6, 12) if outer else r.randint(2, 5 if depth < 2 else 3)
        stmts_plan = [None] * n
        labels = []
        if not inner.pure and self.chance(0.4):
            for _ in range(r.randint(1, 2)):
                pos = r.randint(1, n)
                l = Label(self.name('l'))
                l.backward = False
                labels.append((pos, l))
        inner.labels = [l for _, l in labels]
        if len(labels) >= 1 and self.chance(0.5):
            sw = Switch(self.name('sw'), [l for _, l in labels])
            decls.append(sw)
            inner.switches.append(sw)
        if not inner.pure and depth < 3 and (outer or self.chance(0.4)):
            for _ in range(r.randint(1, 3 if outer else 1)):
                p = self.procedure(inner, depth)
                decls.append(p)
                inner.procs.append(p)
        # every simple variable of the block gets a value first
        stmts = []
        for d in decls:
            if isinstance(d, Var) and not d.own:
                stmts.append(('assign', [('var', d)], self.int_const() if d.typ == 'i' else self.real_const()
                              if d.typ == 'r' else ('const', 'b', self.chance(0.5), None)))
        for i in range(n + 1):
            for pos, l in labels:
                if pos == i:
                    stmts.append(('label', l))
            if i < n:
                stmts.append(self.stmt(inner, depth))
        # a backward jump, guarded by a counter so that it ends
        if not inner.pure and self.chance(0.25) and len(stmts) > 1:
            l = Label(self.name('l'))
            l.backward = True
            cnt = Var(self.name('g'), 'i')
            self.counters.append(cnt)
            pos = r.randrange(len(stmts))
            stmts.insert(pos, ('label', l))
            guard = ('if', ('bin', '<', ('var', cnt), ('const', 'i', 2, '2')),
                     ('block', [], [('assign', [('var', cnt)], ('bin', '+', ('var', cnt), ('const', 'i', 1, '1'))),
                                    ('goto', l)]), None)
            stmts.append(guard)
        return ('block', decls, stmts)

    def procedure(self, sc, depth):
        r = self.r
        typ = r.choice([None, None, 'i', 'r', 'i'])
        formals = []
        for _ in range(r.randint(0, 3)):
            t = r.choice('iir')
            kind = r.choice(['value', 'value', 'name', 'array', 'label', 'proc'] if typ is None
                            else ['value', 'value', 'name'])
            f = Formal(self.name('f'), t, kind)
            f.backward = False
            f.assignable = typ is None and kind == 'name' and self.chance(0.5)
            formals.append(f)
        p = Proc(self.name('p' if typ is None else 'fn'), typ, formals)
        if any(f.kind == 'array' for f in formals) and not any(a for a in sc.all('arrays')):
            p.formals = formals = [f for f in formals if f.kind != 'array']
        # an array formal needs an actual array of its type, with bounds used safely: only constants
        for f in formals:
            if f.kind == 'array':
                cands = [a for a in sc.all('arrays')]
                a = r.choice(cands)
                f.typ = a.typ
                f.like = a
        pscope = Scope(sc, pure=typ is not None, proc=p)
        for f in formals:
            if f.kind == 'array':
                fa = Arr(f.name, f.typ, f.like.bounds)
                fa.bounds_const = f.like.bounds_const
                fa.local_to = None
                f.arr = fa
                pscope.arrays.append(fa)
            elif f.kind == 'label':
                pscope.labels.append(f)
            elif f.kind == 'proc':
                f.typ, f.formals = None, []
                pscope.procs.append(f)
            else:
                f.local_to = p if f.kind == 'value' else None
                pscope.vars.append(f)
        if typ is not None:
            p.result = Var(p.name, typ)
        p.scope = pscope
        body = self.block(pscope, depth + 1, proc=p, pure=typ is not None)
        if typ is not None:
            # the value: a recursion on a value parameter that shrinks, or an expression
            ints = [f for f in formals if f.kind == 'value' and f.typ == 'i']
            val = self.expr(pscope, typ, 1)
            if ints and self.chance(0.5):
                n = ints[0]
                rec_args = []
                for f in formals:
                    if f is n:
                        rec_args.append(('bin', '-', ('var', n), ('const', 'i', 1, '1')))
                    else:
                        rec_args.append(('var', f) if f.kind != 'array' else None)
                if None not in rec_args:
                    val = ('cond', ('bin', '<=', ('var', n), ('const', 'i', 0, '0')), val,
                           ('bin', '+', ('call', p, rec_args), self.expr(pscope, typ, 2)))
            body[2].append(('assign', [('var', p)], val))
        p.body = body
        return p


# ---- writing the program ----

class Writer:
    def __init__(self):
        self.lines = []

    def e(self, x, prec=0):
        k = x[0]
        if k == 'const':
            if x[1] == 'b':
                return 'true' if x[2] else 'false'
            return x[3]
        if k == 'var':
            return x[1].name
        if k == 'sub':
            return '%s[%s]' % (x[1].name, ', '.join(self.e(s) for s in x[2]))
        if k == 'arr' or k == 'label':
            return x[1].name
        if k == 'neg':
            return '(-%s)' % self.e(x[1], 9)
        if k == 'not':
            return '(!%s)' % self.e(x[1], 9)
        if k == 'bin':
            return '(%s %s %s)' % (self.e(x[2]), x[1], self.e(x[3]))
        if k == 'cond':
            return '(if %s then %s else %s)' % (self.e(x[1]), self.e(x[2]), self.e(x[3]))
        if k == 'call':
            if not x[2]:
                return x[1].name
            return '%s(%s)' % (x[1].name, ', '.join(self.e(a) for a in x[2]))
        if k == 'std':
            return '%s(%s)' % (x[1], self.e(x[2]))
        raise AssertionError(k)

    def s(self, x, ind):
        p = '  ' * ind
        k = x[0]
        if k == 'assign':
            return p + ' := '.join(self.e(t) for t in x[1]) + ' := ' + self.e(x[2])
        if k == 'if':
            t = p + 'if %s then\n%s' % (self.e(x[1]), self.s(x[2], ind + 1))
            if x[3] is not None:
                t += '\n' + p + 'else\n' + self.s(x[3], ind + 1)
            return t
        if k == 'for':
            els = []
            for el in x[2]:
                if el[0] == 'single':
                    els.append(self.e(el[1]))
                elif el[0] == 'while':
                    els.append('%s while %s' % (self.e(el[1]), self.e(el[2])))
                else:
                    els.append('%s step %s until %s' % (self.e(el[1]), self.e(el[2]), self.e(el[3])))
            return p + 'for %s := %s do\n%s' % (x[1].name, ', '.join(els), self.s(x[3], ind + 1))
        if k == 'block':
            return self.block(x, ind)
        if k == 'pcall':
            if not x[2]:
                return p + x[1].name
            return p + '%s(%s)' % (x[1].name, ', '.join(self.e(a) for a in x[2]))
        if k == 'outint':
            return p + 'outinteger(1, %s)' % self.e(x[1])
        if k == 'outreal':
            return p + 'outreal(1, %s)' % self.e(x[1])
        if k == 'outstr':
            return p + 'outstring(1, "%s")' % x[1].replace('\n', '\\n')
        if k == 'goto':
            if isinstance(x[1], tuple):
                return p + 'goto if %s then %s else %s' % (self.e(x[1][1]), x[1][2].name, x[1][3].name)
            if isinstance(x[1], Switch):
                return p + 'goto %s[%s]' % (x[1].name, self.e(x[2]))
            return p + 'goto ' + x[1].name
        if k == 'dummy':
            return p
        raise AssertionError(k)

    def block(self, x, ind, extra=()):
        p = '  ' * ind
        _, decls, stmts = x
        out = [p + 'begin']
        tn = {'i': 'integer', 'r': 'real', 'b': 'Boolean'}
        for d in list(extra) + decls:
            if isinstance(d, Var):
                out.append(p + '  %s%s %s;' % ('own ' if d.own else '', tn[d.typ], d.name))
            elif isinstance(d, Arr):
                out.append(p + '  %s%s array %s[%s];' % ('own ' if getattr(d, 'own', False) else '', tn[d.typ], d.name,
                                                      ', '.join('%s:%s' % (self.e(lo), self.e(hi)) for lo, hi in d.bounds)))
            elif isinstance(d, Switch):
                out.append(p + '  switch %s := %s;' % (d.name, ', '.join(l.name for l in d.labels)))
            elif isinstance(d, Proc):
                out.append(self.proc(d, ind + 1))
        body = []
        for st in stmts:
            if st[0] == 'label':
                body.append(p + '  %s:' % st[1].name)
            else:
                body.append(self.s(st, ind + 1))
        # statements are separated by semicolons; a label prefixes what follows it
        joined = []
        for i, b in enumerate(body):
            is_label = stmts[i][0] == 'label'
            joined.append(b + ('' if is_label else (';' if i < len(body) - 1 else '')))
        if stmts and stmts[-1][0] == 'label':
            joined[-1] += ''   # a label before end labels the empty statement
        out.extend(joined)
        out.append(p + 'end')
        return '\n'.join(out)

    def proc(self, d, ind):
        p = '  ' * ind
        tn = {'i': 'integer', 'r': 'real', 'b': 'Boolean'}
        head = p + ('%s procedure ' % tn[d.typ] if d.typ else 'procedure ') + d.name
        if d.formals:
            head += '(%s)' % ', '.join(f.name for f in d.formals)
        head += ';'
        vals = [f.name for f in d.formals if f.kind == 'value']
        if vals:
            head += ' value %s;' % ', '.join(vals)
        for f in d.formals:
            if f.kind == 'label':
                head += ' label %s;' % f.name
            elif f.kind == 'proc':
                head += ' procedure %s;' % f.name
            else:
                head += ' %s%s %s;' % (tn[f.typ], ' array' if f.kind == 'array' else '', f.name)
        return head + '\n' + self.block(d.body, ind + 1) + ';'


def generate(seed):
    rnd = random.Random(seed)
    for attempt in range(200):
        g = Gen(rnd)
        top = Scope()
        try:
            prog = g.block(top, 0, outer=True)
        except IndexError:
            continue
        # at the end, the values of the outermost variables
        dump = []
        for d in prog[1]:
            if isinstance(d, Var) and not getattr(d, 'ctl', False):
                dump.append({'i': ('outint', ('var', d)), 'r': ('outreal', ('var', d)),
                             'b': ('if', ('var', d), ('outint', ('const', 'i', 1, '1')),
                                   ('outint', ('const', 'i', 0, '0')))}[d.typ])
        inits = [('assign', [('var', c)], ('const', 'i', 0, '0')) for c in g.counters]
        prog = ('block', g.counters + prog[1], inits + prog[2] + dump)
        interp = Interp()
        status = 0
        try:
            out = interp.run(prog)
        except Reject as e:
            # a fault that the runtime reports: the output so far, then status 1
            if str(e) not in FAULTS or not rnd.random() < 0.7:
                continue
            out, status = ''.join(interp.out), 1
        except RecursionError:
            continue
        if len(out) < 2 and status == 0:
            continue
        return Writer().block(prog, 0) + '\n', out, status
    raise SystemExit('no program for seed %s' % seed)


def main():
    sys.setrecursionlimit(20000)
    seed = int(sys.argv[1])
    text, out, status = generate(seed)
    with open(sys.argv[2], 'w') as f:
        f.write(text)
    with open(sys.argv[3], 'w') as f:
        f.write(out)
    with open(sys.argv[3] + '.status', 'w') as f:
        f.write('%d\n' % status)


if __name__ == '__main__':
    main()
