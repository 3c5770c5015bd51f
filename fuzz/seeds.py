#!/usr/bin/env python3
"""Writes the seed corpus of a fuzz target from the project's tests.

    seeds.py olpran|tuvolk DIR

olpran: every Algol program of the tests (*.alg, *.frag and the cases of
*.cases files).  tuvolk: the converter's inputs (*.a60, *.free) with the first
byte that chooses the mode their .opts file names (see target.cpp), and the
reference programs read in each mode.
"""
import hashlib
import os
import pathlib
import sys

top = pathlib.Path(os.environ.get('FUZZ_SRC') or pathlib.Path(__file__).resolve().parent.parent)
tests = top / 'tests'


def cases(path):
    """The inputs of a file of cases: each '=== name' up to the next '--- ' line."""
    text, cur = [], None
    for line in path.read_text(errors='replace').splitlines(keepends=True):
        if line.startswith('=== '):
            if cur is not None:
                text.append(''.join(cur))
            cur = []
        elif line.startswith('--- '):
            if cur is not None:
                text.append(''.join(cur))
            cur = None
        elif cur is not None:
            cur.append(line)
    if cur is not None:
        text.append(''.join(cur))
    return [t.encode() for t in text]


def mode_byte(opts):
    b = 0
    if '-f' in opts:
        b = 1
    if '-m' in opts:
        b = 2
    if '-u' in opts:
        b = 3
    for bit, opt in ((4, '-i'), (8, '-s'), (16, '-t')):
        if opt in opts:
            b |= bit
    return bytes([b])


def main():
    target, out = sys.argv[1], pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    seeds = []
    if target == 'olpran':
        for p in sorted(tests.rglob('*')):
            if p.suffix in ('.alg', '.frag'):
                seeds.append(p.read_bytes())
            elif p.suffix == '.cases':
                seeds.extend(cases(p))
    else:
        for p in sorted(tests.rglob('*')):
            if p.suffix in ('.a60', '.free'):
                opts = p.with_suffix('.opts')
                o = opts.read_text().split() if opts.exists() else []
                if p.suffix == '.free' and not o:
                    o = ['-f']
                seeds.append(mode_byte(o) + p.read_bytes())
        for p in sorted(tests.rglob('*.alg'))[:20]:
            for b in (b'\x01', b'\x02', b'\x03'):
                seeds.append(b + p.read_bytes())
    for s in seeds:
        (out / hashlib.sha1(s).hexdigest()).write_bytes(s)
    print(f'{len(seeds)} seeds in {out}')


main()
