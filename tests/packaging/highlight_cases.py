# What each editor must show for the fixtures in editors/ beside this file:
# one row per place, (fixture, line, text, occurrence of the text on the line, kind).  The kinds
# are the editors' common categories; each check maps its own names to them.
# "plain" is text that no keyword or operator rule may claim: identifiers.

import unicodedata


def u(word):
    """A word of the publication representation: each letter underlined."""
    return "".join(ch + "\u0332" for ch in word)


CASES = [
    ("reference.alg", 1, "begin", 1, "statement"),
    ("reference.alg", 1, "the reference", 1, "comment"),
    ("reference.alg", 2, "integer", 1, "type"),
    ("reference.alg", 2, "Boolean", 1, "type"),
    ("reference.alg", 2, "own", 1, "type"),
    ("reference.alg", 3, "go to", 1, "statement"),
    ("reference.alg", 4, "1.5", 1, "number"),
    ("reference.alg", 4, "#-3", 1, "number"),
    ("reference.alg", 4, "true", 1, "boolean"),
    ("reference.alg", 4, ":=", 1, "operator"),
    ("reference.alg", 5, "<=", 1, "operator"),
    ("reference.alg", 5, "goto", 1, "statement"),
    ("reference.alg", 6, '"it', 1, "string"),
    ("reference.alg", 6, "so", 1, "string"),
    ("reference.alg", 6, "outstring", 1, "plain"),
    ("reference.alg", 7, "xbegin", 1, "plain"),
    ("reference.alg", 7, "Begin", 1, "plain"),
    ("reference.alg", 7, "End", 1, "plain"),
    ("reference.alg", 7, "2", 1, "number"),
    ("reference.alg", 8, "step", 1, "statement"),
    ("reference.alg", 9, "over", 1, "comment"),
    ("reference.alg", 10, "two lines", 1, "comment"),
    ("reference.alg", 10, '"open', 1, "string"),
    ("reference.alg", 11, "y", 1, "plain"),
    ("reference.alg", 12, "end", 1, "statement"),
    ("reference.alg", 12, "of the loop", 1, "comment"),
    ("reference.alg", 12, "end", 2, "statement"),
    ("classic.a60", 1, "'BEGIN'", 1, "statement"),
    ("classic.a60", 1, "the classic", 1, "comment"),
    ("classic.a60", 2, "'INTEGER'", 1, "type"),
    ("classic.a60", 2, "'Boolean'", 1, "type"),
    ("classic.a60", 3, "'10'-3", 1, "number"),
    ("classic.a60", 3, "'DIV'", 1, "operator"),
    ("classic.a60", 3, "'TRUE'", 1, "boolean"),
    ("classic.a60", 4, "'GO TO'", 1, "statement"),
    ("classic.a60", 4, "begin", 1, "plain"),
    ("classic.a60", 5, "`a", 1, "string"),
    ("classic.a60", 5, "string'", 1, "string"),
    ("classic.a60", 5, "A", 1, "plain"),
    ("classic.a60", 5, "(/", 1, "operator"),
    ("classic.a60", 6, "'BEGNI'", 1, "error"),
    ("classic.a60", 7, "'END'", 1, "statement"),
    ("classic.a60", 7, "loop", 1, "comment"),
    ("publication.a60", 1, u("begin"), 1, "statement"),
    ("publication.a60", 1, "the publication", 1, "comment"),
    ("publication.a60", 2, u("integer"), 1, "type"),
    ("publication.a60", 2, u("Boolean"), 1, "type"),
    ("publication.a60", 2, u("array"), 1, "type"),
    ("publication.a60", 3, "≔", 1, "operator"),
    ("publication.a60", 3, "⏨−3", 1, "number"),
    ("publication.a60", 3, "×", 1, "operator"),
    ("publication.a60", 3, "≤", 1, "operator"),
    ("publication.a60", 3, u("true"), 1, "boolean"),
    ("publication.a60", 3, u("or"), 1, "operator"),
    ("publication.a60", 3, "|=", 1, "operator"),
    ("publication.a60", 4, u("go") + " " + u("to"), 1, "statement"),
    ("publication.a60", 4, u("goto"), 1, "statement"),
    ("publication.a60", 5, "‘a", 1, "string"),
    ("publication.a60", 5, "string’", 1, "string"),
    ("publication.a60", 5, "|<ab", 1, "string"),
    ("publication.a60", 6, u("endx"), 1, "error"),
    ("publication.a60", 6, "begin", 1, "plain"),
    ("publication.a60", 7, u("end"), 1, "statement"),
    ("publication.a60", 7, "loop", 1, "comment"),
]


def places(text_lines, cases):
    """For each case: (line, character offset, byte offset in UTF-8) of every
    character of the text, found at the given occurrence on its line."""
    out = []
    for fixture, line, text, occurrence, kind in cases:
        row = text_lines[fixture][line - 1]
        at = -1
        for _ in range(occurrence):
            at = row.find(text, at + 1)
            if at < 0:
                raise SystemExit(f"{fixture}:{line}: `{text}' not found {occurrence} times")
        chars = []
        for k in range(at, at + len(text)):
            if unicodedata.combining(row[k]):
                continue
            chars.append((k, len(row[:k].encode("utf-8"))))
        out.append(chars)
    return out
