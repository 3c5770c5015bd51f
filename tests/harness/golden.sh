#!/bin/sh
# Translates Algol programs with olpran and compares what it writes with the
# expected texts kept beside them.
#
#   golden.sh OLPRAN CC CFLAGS INCDIR WORKDIR CASE
#
# CASE is either one program x.alg or a table of programs x.cases.
#
# Beside a program x.alg may stand:
#   x.opts    options for olpran (default: -l 255, so that no line is broken
#             and fragments can be matched line by line); -t is always given
#   x.tokens  the debug token listing: olpran runs with -d, and everything the
#             output file holds up to the "#endif" line of the debug section
#             must equal this file
#   x.c       the whole output file
#   x.frag    fragments of the output file: groups of lines separated by a
#             line "...", each group a run of consecutive output lines; the
#             groups must appear in this order
#   x.err     the whole standard error (default: must be empty)
#   x.status  the exit status (default 0)
# The program is translated under its own name in WORKDIR, as "x.alg", and
# writes "x.c". A successful translation must also compile as C.
#
# A table x.cases holds many small programs that must fail:
#   === name            starts a case; its program follows
#   --- opts            (optional) the next line holds the options
#   --- stderr          the expected standard error follows, to the next case
# Each program is translated as "t.alg"; the exit status must be 1.
#
# With UPDATE=1 in the environment, x.tokens, x.c, x.err and x.status (those
# that exist, and x.err or x.status when they are needed) are rewritten from
# what olpran wrote, and a table gets a sibling x.cases.new; fragments are
# never rewritten. Read every change as a diff before keeping it.
set -u
olpran=$1 cc=$2 cflags=$3 incdir=$4 work=$5 case=$6
update=${UPDATE:-0}
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# compile FILE: the translation must be acceptable C.
compile() {
  # shellcheck disable=SC2086
  $cc $cflags -fsyntax-only -I"$incdir" "$1" 2> "$1.cc-err" ||
    { cat "$1.cc-err" >&2; fail "$name: the generated C does not compile"; }
}

# same WANT GOT WHAT: compares two files, or rewrites WANT under UPDATE.
same() {
  if [ "$update" = 1 ]; then
    cp "$2" "$1"
  else
    diff -u "$1" "$2" >&2 || fail "$name: $3 differs from $(basename "$1")"
  fi
}

# fragments FRAG OUT: every group of FRAG appears in OUT, in order.
fragments() {
  awk -v frag="$1" '
    { out[++n] = $0 }
    END {
      g = 0
      while ((getline line < frag) > 0) {
        if (line == "...") { if (g > 0) groups[++ng] = g; g = 0; continue }
        want[ng + 1, ++g] = line
      }
      if (g > 0) groups[++ng] = g
      at = 1
      for (k = 1; k <= ng; k++) {
        found = 0
        for (i = at; i + groups[k] - 1 <= n && !found; i++) {
          ok = 1
          for (j = 1; j <= groups[k] && ok; j++)
            if (out[i + j - 1] != want[k, j]) ok = 0
          if (ok) { found = 1; at = i + groups[k] }
        }
        if (!found) {
          printf "group %d not found after output line %d:\n", k, at - 1
          for (j = 1; j <= groups[k]; j++) printf "  |%s\n", want[k, j]
          exit 1
        }
      }
    }' "$2" >&2
}

# one_program DIR NAME: translates DIR/NAME.alg and checks it.
one_program() {
  dir=$1 name=$2
  w=$work/$name
  rm -rf "$w" && mkdir -p "$w" || exit 1
  cp "$dir/$name.alg" "$w/" || exit 1
  opts="-l 255"
  [ -f "$dir/$name.opts" ] && opts=$(cat "$dir/$name.opts")
  [ -f "$dir/$name.tokens" ] && opts="$opts -d"
  # shellcheck disable=SC2086
  (cd "$w" && "$olpran" -t $opts -o "$name.c" "$name.alg" > stdout 2> stderr)
  status=$?
  want_status=0
  [ -f "$dir/$name.status" ] && want_status=$(cat "$dir/$name.status")
  if [ "$update" = 1 ]; then
    if [ "$status" != 0 ] || [ -f "$dir/$name.status" ]; then
      echo "$status" > "$dir/$name.status"
    fi
    if [ -s "$w/stderr" ] || [ -f "$dir/$name.err" ]; then
      cp "$w/stderr" "$dir/$name.err"
    fi
  else
    [ "$status" = "$want_status" ] ||
      fail "$name: exit status $status, expected $want_status"
    if [ -f "$dir/$name.err" ]; then
      same "$dir/$name.err" "$w/stderr" "standard error"
    elif [ -s "$w/stderr" ]; then
      cat "$w/stderr" >&2; fail "$name: unexpected standard error"
    fi
  fi
  [ -s "$w/stdout" ] && fail "$name: olpran wrote to standard output"
  if [ -f "$dir/$name.tokens" ]; then
    sed '/^#endif \/\* end of translator debug output \*\/$/q' "$w/$name.c" > "$w/listing"
    same "$dir/$name.tokens" "$w/listing" "the token listing"
  fi
  [ -f "$dir/$name.c" ] && same "$dir/$name.c" "$w/$name.c" "the output file"
  if [ -f "$dir/$name.frag" ]; then
    fragments "$dir/$name.frag" "$w/$name.c" || fail "$name: fragment missing (output in $w/$name.c)"
  fi
  [ "$status" = 0 ] && compile "$w/$name.c"
}

# table FILE: every case of a table of failing programs.
table() {
  tname=$(basename "$1" .cases)
  tw=$work/$tname
  rm -rf "$tw" && mkdir -p "$tw" || exit 1
  awk -v dir="$tw" '
    function start(f) { printf "" > f; close(f) }
    /^=== / { name = substr($0, 5); part = "t.alg"; system("mkdir -p \"" dir "/" name "\"")
              start(dir "/" name "/t.alg"); start(dir "/" name "/want"); next }
    /^--- opts$/ { part = "opts"; next }
    /^--- stderr$/ { part = "want"; next }
    name != "" { f = dir "/" name "/" part; print >> f; close(f) }
  ' "$1"
  [ "$update" = 1 ] && : > "$1.new"
  for d in "$tw"/*/; do
    name=$tname/$(basename "$d")
    opts=
    [ -f "$d/opts" ] && opts=$(cat "$d/opts")
    # shellcheck disable=SC2086
    (cd "$d" && "$olpran" -t $opts -o t.c t.alg > stdout 2> stderr)
    status=$?
    if [ "$update" = 1 ]; then
      { echo "=== $(basename "$d")"; cat "$d/t.alg"
        [ -f "$d/opts" ] && { echo "--- opts"; cat "$d/opts"; }
        echo "--- stderr"; cat "$d/stderr"; } >> "$1.new"
      continue
    fi
    [ "$status" = 1 ] || fail "$name: exit status $status, expected 1"
    diff -u "$d/want" "$d/stderr" >&2 || fail "$name: standard error differs"
    case " $opts " in
      *" -d "*) ;;
      *) [ -s "$d/t.c" ] && fail "$name: a failed translation wrote C text" ;;
    esac
  done
}

case $case in
  *.cases) table "$case" ;;
  *) one_program "$(dirname "$case")" "$(basename "$case" .alg)" ;;
esac
[ "$failures" = 0 ]
