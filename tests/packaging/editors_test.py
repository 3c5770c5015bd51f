"""The editor files highlight the three representations alike.

usage: editors_test.py EDITORS_DIR WORK_DIR

Each editor opens the fixtures of editors/ beside this script and says what
it shows at the places of highlight_cases.CASES.  An editor that is not
installed is skipped with a note; the TextMate grammar of VS Code is read by
a small tokenizer here, so it is always checked.
"""

import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from highlight_cases import CASES, places  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "editors")
FILES = sorted({c[0] for c in CASES})


def read_fixtures():
    lines = {}
    for name in FILES:
        with open(os.path.join(FIXTURES, name), encoding="utf-8") as f:
            lines[name] = f.read().split("\n")
    return lines


def report(editor, case, kinds):
    """kinds: what the editor shows on each character of the case's text.
    Returns 1, after saying so, when any of them is not the kind wanted."""
    fixture, line, text, occurrence, want = case
    if any(k != want for k in kinds):
        print(f"{editor}: {fixture}:{line}: `{text}' ({occurrence}) shows {kinds}, want {want}")
        return 1
    return 0


# Vim: the syntax group under each character, from vim -es with the
# editor files first in the runtime path (so the ftdetect file is used too).
VIM_KINDS = {
    "algolStatement": "statement",
    "algolType": "type",
    "algolBoolean": "boolean",
    "algolOperator": "operator",
    "algolDelimiter": "operator",
    "algolNumber": "number",
    "algolString": "string",
    "algolGraveString": "string",
    "algolQuoteString": "string",
    "algolBarString": "string",
    "algolEscape": "string",
    "algolComment": "comment",
    "algolEndComment": "comment",
    "algolError": "error",
    "": "plain",
}


def check_vim(editors, work, lines):
    vim = shutil.which("vim")
    if not vim:
        print("vim: skipped, vim is not installed")
        return 0
    at = places(lines, CASES)
    bad = 0
    for name in FILES:
        idx = [i for i, c in enumerate(CASES) if c[0] == name]
        script = os.path.join(work, f"vim-{name}.vim")
        out = os.path.join(work, f"vim-{name}.out")
        with open(script, "w", encoding="utf-8") as f:
            f.write("set nocompatible encoding=utf-8\n")
            f.write(f"let &rtp = '{os.path.join(editors, 'vim')},' . &rtp\n")
            f.write("filetype on\nsyntax on\n")
            f.write(f"edit {os.path.join(FIXTURES, name)}\n")
            f.write("let out = [&filetype]\n")
            for i in idx:
                line = CASES[i][1]
                cols = " ".join(str(b + 1) for _, b in at[i])
                f.write(f"let out += [join(map(split('{cols}'), "
                        f"'synIDattr(synID({line}, v:val, 1), \"name\")'), ' ')]\n")
            f.write(f"call writefile(out, '{out}')\nqa!\n")
        r = subprocess.run([vim, "-u", "NONE", "-i", "NONE", "-N", "-es", "-S", script],
                           stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=120)
        if not os.path.exists(out):
            print(f"vim: {name}: no result (status {r.returncode})\n{r.stdout}{r.stderr}")
            bad += 1
            continue
        with open(out, encoding="utf-8") as f:
            got = f.read().split("\n")
        if got[0] != "algol60":
            print(f"vim: {name}: filetype `{got[0]}', want algol60")
            bad += 1
        for i, row in zip(idx, got[1:]):
            bad += report("vim", CASES[i], [VIM_KINDS.get(g, g) for g in row.split(" ")])
    return bad


# Emacs: the face on each character once algol60-mode has fontified the
# fixture, from emacs --batch.
EMACS_KINDS = {
    "font-lock-keyword-face": "statement",
    "font-lock-type-face": "type",
    "font-lock-constant-face": "boolean",
    "algol60-operator": "operator",
    "algol60-number": "number",
    "font-lock-string-face": "string",
    "font-lock-comment-face": "comment",
    "font-lock-comment-delimiter-face": "comment",
    "font-lock-warning-face": "error",
    "nil": "plain",
}


def check_emacs(editors, work, lines):
    emacs = shutil.which("emacs")
    if not emacs:
        print("emacs: skipped, emacs is not installed")
        return 0
    at = places(lines, CASES)
    bad = 0
    for name in FILES:
        idx = [i for i, c in enumerate(CASES) if c[0] == name]
        starts = [0]
        for row in lines[name]:
            starts.append(starts[-1] + len(row) + 1)
        script = os.path.join(work, f"emacs-{name}.el")
        out = os.path.join(work, f"emacs-{name}.out")
        with open(script, "w", encoding="utf-8") as f:
            f.write(f"(add-to-list 'load-path {json.dumps(os.path.join(editors, 'emacs'))})\n")
            f.write("(require 'algol60-mode)\n")
            f.write(f"(find-file {json.dumps(os.path.join(FIXTURES, name))})\n")
            f.write("(font-lock-ensure)\n(let ((rows (list (symbol-name major-mode))))\n")
            for i in idx:
                line = CASES[i][1]
                pos = " ".join(str(starts[line - 1] + k + 1) for k, _ in at[i])
                f.write(f"  (push (mapconcat (lambda (p) (format \"%S\" (get-text-property p 'face))) "
                        f"'({pos}) \" \") rows)\n")
            f.write(f"  (with-temp-file {json.dumps(out)} (insert (mapconcat #'identity (nreverse rows) \"\\n\"))))\n")
        r = subprocess.run([emacs, "--batch", "-Q", "-l", script], stdin=subprocess.DEVNULL,
                           capture_output=True, text=True, timeout=120)
        if r.returncode != 0 or not os.path.exists(out):
            print(f"emacs: {name}: no result (status {r.returncode})\n{r.stdout}{r.stderr}")
            bad += 1
            continue
        with open(out, encoding="utf-8") as f:
            got = f.read().split("\n")
        if got[0] != "algol60-mode":
            print(f"emacs: {name}: mode `{got[0]}', want algol60-mode")
            bad += 1
        for i, row in zip(idx, got[1:]):
            bad += report("emacs", CASES[i], [EMACS_KINDS.get(g, g) for g in row.split(" ")])
    return bad


# VS Code: the TextMate grammars, named for each file extension by
# package.json, run by a tokenizer of the rules they use (match, begin and
# end, captures 0, patterns, include of a repository rule, also of another
# grammar's).  Their regular expressions keep to what Oniguruma, the engine
# of VS Code, and Python read alike.
TM_KINDS = [
    ("comment", "comment"),
    ("string", "string"),
    ("constant.character.escape", "string"),
    ("keyword.control", "statement"),
    ("keyword.other.comment", "statement"),
    ("storage.type", "type"),
    ("constant.language.boolean", "boolean"),
    ("keyword.operator", "operator"),
    ("punctuation.section.brackets", "operator"),
    ("constant.numeric", "number"),
    ("invalid", "error"),
]


def tm_kind(scopes):
    for scope in reversed(scopes):
        for prefix, kind in TM_KINDS:
            if scope.startswith(prefix):
                return kind
    return "plain"


class Grammars:
    def __init__(self, vscode):
        with open(os.path.join(vscode, "package.json"), encoding="utf-8") as f:
            self.package = json.load(f)
        self.by_scope = {}
        for g in self.package["contributes"]["grammars"]:
            with open(os.path.join(vscode, g["path"]), encoding="utf-8") as f:
                grammar = json.load(f)
            if grammar["scopeName"] != g["scopeName"]:
                raise SystemExit(f"{g['path']}: scope {grammar['scopeName']}, package.json says {g['scopeName']}")
            self.by_scope[g["scopeName"]] = grammar
        self.cache = {}

    def scope_for(self, filename):
        ext = os.path.splitext(filename)[1]
        for lang in self.package["contributes"]["languages"]:
            if ext in lang.get("extensions", []):
                for g in self.package["contributes"]["grammars"]:
                    if g["language"] == lang["id"]:
                        return g["scopeName"]
        raise SystemExit(f"package.json: no grammar for {ext} files")

    def regex(self, text):
        if text not in self.cache:
            self.cache[text] = re.compile(text)
        return self.cache[text]

    def rules(self, patterns, grammar):
        """The match and begin rules of a pattern list, includes resolved, in
        order, each with the grammar its own includes refer to."""
        out = []
        for rule in patterns:
            if "include" in rule:
                ref = rule["include"]
                if ref == "$self":
                    out += self.rules(grammar["patterns"], grammar)
                    continue
                scope, _, name = ref.partition("#")
                g = self.by_scope[scope] if scope else grammar
                if not name:
                    out += self.rules(g["patterns"], g)
                    continue
                target = g["repository"][name]
                if "match" in target or "begin" in target:
                    out.append((target, g))
                else:
                    out += self.rules(target["patterns"], g)
            else:
                out.append((rule, grammar))
        return out

    def tokenize(self, scope, lines):
        """The scopes of every character of every line."""
        top = self.by_scope[scope]
        stack = []  # (rule, grammar, scopes inside it)
        result = []
        for line in lines:
            scopes_at = [None] * len(line)
            pos = still = 0
            while True:
                rule, grammar, inner = stack[-1] if stack else (top, top, [])
                best = None
                if stack:
                    m = self.regex(rule["end"]).search(line, pos)
                    if m:
                        best = (m.start(), 0, m, None, None)
                for k, (r, g) in enumerate(self.rules(rule.get("patterns", []), grammar)):
                    m = self.regex(r.get("match") or r["begin"]).search(line, pos)
                    if m and (best is None or m.start() < best[0]):
                        best = (m.start(), k + 1, m, r, g)
                if best is None:
                    for i in range(pos, len(line)):
                        scopes_at[i] = inner
                    break
                start, _, m, r, g = best
                for i in range(pos, start):
                    scopes_at[i] = inner
                if r is None:  # the end of the innermost begin rule
                    name = [rule["name"]] if "name" in rule else []
                    outer = inner[: len(inner) - ("contentName" in rule)]
                    cap = rule.get("endCaptures", {}).get("0", {}).get("name")
                    for i in range(m.start(), m.end()):
                        scopes_at[i] = outer + ([cap] if cap else [])
                    stack.pop()
                elif "match" in r:
                    for i in range(m.start(), m.end()):
                        scopes_at[i] = inner + ([r["name"]] if "name" in r else [])
                else:
                    name = inner + ([r["name"]] if "name" in r else [])
                    cap = r.get("beginCaptures", {}).get("0", {}).get("name")
                    for i in range(m.start(), m.end()):
                        scopes_at[i] = name + ([cap] if cap else [])
                    stack.append((r, g, name + ([r["contentName"]] if "contentName" in r else [])))
                if m.end() > pos:
                    pos = m.end()
                    still = 0
                elif r is not None and "match" in r:
                    pos += 1  # an empty match moves nothing
                else:
                    still += 1  # an empty begin or end: the stack moved
                    if still > 100:
                        raise SystemExit(f"{scope}: rules loop without moving on `{line}'")
                if pos > len(line):
                    break
            result.append(scopes_at)
        return result


def check_textmate(editors, work, lines):
    grammars = Grammars(os.path.join(editors, "vscode"))
    at = places(lines, CASES)
    bad = 0
    for name in FILES:
        scopes = grammars.tokenize(grammars.scope_for(name), lines[name])
        for i, case in enumerate(CASES):
            if case[0] == name:
                row = scopes[case[1] - 1]
                bad += report("vscode", case, [tm_kind(row[k] or []) for k, _ in at[i]])
    return bad


def main():
    editors, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    lines = read_fixtures()
    bad = check_vim(editors, work, lines)
    bad += check_emacs(editors, work, lines)
    bad += check_textmate(editors, work, lines)
    print(f"{len(CASES)} places, {bad} wrong")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
