#!/bin/sh
# Robustness of olpran on odd, damaged and large inputs, all made here at
# test time. One group of checks per CTest test.
#
#   robust.sh GROUP OLPRAN WORKDIR [PROGRAM...]
#
# Whatever the input, olpran must end with status 0 or 1, and everything it
# writes to the standard error must be its own diagnostics: no crash, no
# sanitizer report, no internal error. The PROGRAMs (valid Algol files) are
# the seeds of the "mutants" group.
set -u
group=$1 olpran=$2 work=$3
shift 3
rm -rf "${work:?}/$group"
mkdir -p "$work/$group" || exit 1
cd "$work/$group" || exit 1

failures=0
fail() { echo "FAIL: $group: $*" >&2; failures=$((failures + 1)); }

# translate FILE [OPTIONS...]: runs olpran on FILE (named as given) with -t,
# output FILE.c; leaves the status in $status and the diagnostics in err.
translate() {
  tf=$1
  shift
  "$olpran" -t "$@" -o "$tf.c" "$tf" > out 2> err
  status=$?
}

# sane FILE: the last run ended in an orderly way. Every line of the
# standard error has the diagnostic prefix "FILE:LINE: ", or is one of the
# few messages that have none.
sane() {
  case $status in
    0|1) ;;
    *) fail "$1: exit status $status"; sed 5q err >&2; keep "$1"; return ;;
  esac
  if grep -v -e "^$1:[0-9][0-9]*: " -e '^Main storage requested not available$' err > odd; then
    fail "$1: unexpected standard error"; sed 5q odd >&2; keep "$1"
  elif grep -q 'nternal' err; then
    fail "$1: internal error"; grep 'nternal' err | sed 3q >&2; keep "$1"
  elif [ "$status" = 1 ] && [ ! -s err ]; then
    fail "$1: failed without a message"; keep "$1"
  fi
}
# keep FILE: a failing input is kept for a look, under its own name.
keep() { mkdir -p kept && cp "$1" kept/; echo "input kept in $PWD/kept/$1" >&2; }

case $group in

random)
  # Random bytes of every value, deterministic: 40 files of 3000 bytes.
  for seed in $(seq 1 40); do
    awk -v seed="$seed" 'BEGIN { srand(seed); for (i = 0; i < 3000; i++) printf "%c", int(rand() * 256) }' > "r$seed.alg"
    translate "r$seed.alg"; sane "r$seed.alg"
  done
  # Every byte value once, then a valid program.
  awk 'BEGIN { for (i = 0; i < 256; i++) printf "%c", i; printf "\nbegin real x; x := 1 end\n" }' > bytes.alg
  translate bytes.alg; sane bytes.alg
  [ "$status" = 1 ] || fail "bytes.alg: control characters and high bytes were accepted"
  ;;

tokens)
  # Random sequences of Algol symbols reach much deeper into the parser
  # than random bytes: 200 files of 300 symbols each.
  for seed in $(seq 1 200); do
    awk -v seed="$seed" 'BEGIN {
      n = split("begin end ; ; ; := := + - * / % ^ ( ) ( ) [ ] , , : if then else " \
                "for do step until while goto real integer Boolean array procedure " \
                "value own switch label string code comment true false x y i a b p q s L " \
                "x y i 1 2 0 2.5 #3 \"str\" < = != & | ! -> == outstring print inline " \
                "sin abs", w, " ")
      srand(seed)
      for (i = 0; i < 300; i++) {
        t = w[int(rand() * n) + 1]
        printf "%s%s", t, (rand() < 0.1 ? "\n" : " ")
      }
      printf "\n"
    }' > "t$seed.alg"
    translate "t$seed.alg"; sane "t$seed.alg"
  done
  ;;

mutants)
  # Valid programs, each damaged in 30 ways: one word removed, or one word
  # doubled, chosen at random (deterministically). Second-pass states are
  # reached this way too.
  k=0
  for p in "$@"; do
    [ -r "$p" ] || { fail "cannot read the seed $p"; continue; }
    for seed in $(seq 1 30); do
      k=$((k + 1))
      awk -v seed="$seed" '
        { line[NR] = $0; words += NF; nf[NR] = NF }
        END {
          srand(seed); target = int(rand() * words) + 1; dup = rand() < 0.5
          for (i = 1; i <= NR; i++) {
            if (target > 0 && target <= nf[i]) {
              n = split(line[i], w, " "); out = ""
              for (j = 1; j <= n; j++) {
                if (j == target) { if (dup) out = out w[j] " " w[j] " " }
                else out = out w[j] " "
              }
              print out
            } else print line[i]
            target -= nf[i]
          }
        }' "$p" > "m$k.alg"
      translate "m$k.alg"; sane "m$k.alg"
    done
  done
  ;;

big)
  # A single line of 10 MB (a comment) in a program.
  awk 'BEGIN { printf "begin integer x; comment "
               for (i = 0; i < 1000000; i++) printf "abcdefghij"
               printf "; x := 1 end\n" }' > wide.alg
  translate wide.alg; sane wide.alg
  [ "$status" = 0 ] || fail "wide.alg: status $status"
  grep -q '^      dsa_0->x_3 = 1;$' wide.alg.c || fail "wide.alg: the statement after the long line is missing"
  # A 10 MB line of blanks between two symbols, and an identifier spread
  # over it.
  awk 'BEGIN { printf "begin integer xy; x"
               for (i = 0; i < 10000000; i++) printf " "
               printf "y := 1 end\n" }' > blanks.alg
  translate blanks.alg; sane blanks.alg
  grep -q '^      dsa_0->xy_3 = 1;$' blanks.alg.c || fail "blanks.alg: identifier across the blanks"
  # A million short lines: a comment over them, then a statement whose line
  # number must be right.
  awk 'BEGIN { print "begin integer x; comment"
               for (i = 0; i < 1000000; i++) print "  more"
               print "; x := 1"; print "end" }' > long.alg
  translate long.alg; sane long.alg
  grep -q '^      dsa_0->line = 1000002;$' long.alg.c || fail "long.alg: line number of the last statement"
  # 100000 lines of statements.
  awk 'BEGIN { print "begin integer x;"
               for (i = 0; i < 100000; i++) print "  x := x + 1;"
               print "  x := 0"; print "end" }' > many.alg
  translate many.alg; sane many.alg
  [ "$status" = 0 ] || fail "many.alg: status $status"
  grep -q '^      dsa_0->line = 100002;$' many.alg.c || fail "many.alg: line number of the last statement"
  [ "$(grep -c '^      dsa_0->x_3 = dsa_0->x_3 + 1;$' many.alg.c)" = 100000 ] || fail "many.alg: statements lost"
  # A string of 5000 characters (longer than any internal text buffer)
  # passed as a parameter, and one of 300 inside inline.
  awk 'BEGIN { printf "begin outstring(1, \""
               for (i = 0; i < 5000; i++) printf "%c", 97 + i % 26
               printf "\") end\n" }' > longstr.alg
  translate longstr.alg; sane longstr.alg
  [ "$status" = 0 ] || fail "longstr.alg: a long string was refused"
  tr -d '\n"' < longstr.alg.c | tr -d ' ' | grep -q 'abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz' ||
    fail "longstr.alg: the string is not in the output"
  # The inputs and outputs here are large; keep them only after a failure.
  [ "$failures" = 0 ] && rm -f wide.alg* blanks.alg* long.alg* many.alg*
  ;;

pipe)
  # Standard input that cannot be rewound gives the same translation as the
  # named file, apart from the file names.
  cat > p.alg <<'EOF'
begin real x; integer i;
  procedure p(a); value a; real a; x := a;
  for i := 1 step 1 until 3 do p(i);
  outstring(1, "done")
end
EOF
  "$olpran" -t p.alg > file.c 2> file.err
  s1=$?
  cat p.alg | "$olpran" -t > pipe.c 2> pipe.err
  s2=$?
  [ "$s1" = 0 ] && [ "$s2" = 0 ] || fail "exit status $s1 for the file, $s2 for the pipe"
  sed 's/"p\.alg"/"(stdin)"/' file.c > file2.c
  diff -u file2.c pipe.c >&2 || fail "the translation through a pipe differs"
  [ -s pipe.err ] && { fail "diagnostics through a pipe"; cat pipe.err >&2; }
  # Diagnostics read through a pipe name (stdin).
  printf 'begin real x, y;\n  x := 1 y := 2\nend\n' | "$olpran" -t > /dev/null 2> err
  [ "$(cat err)" = "(stdin):2: missing semicolon, \`else', or \`end' after statement
(stdin):3: one error detected on the first pass; translation terminated" ] || { fail "diagnostics through a pipe"; cat err >&2; }
  ;;

nesting)
  # Deep nesting of every recursive construct: a clear message, status 1.
  n=100000
  awk -v n=$n 'BEGIN { printf "begin real x;\n  x := "; for (i = 0; i < n; i++) printf "("
                       printf "1"; for (i = 0; i < n; i++) printf ")"; printf "\nend\n" }' > parens.alg
  awk -v n=$n 'BEGIN { for (i = 0; i < n; i++) print "begin real x;"; print "x := 1"
                       for (i = 0; i < n; i++) print "end" }' > blocks.alg
  awk -v n=$n 'BEGIN { for (i = 0; i < n; i++) print "begin"; print "outstring(1, \"x\")"
                       for (i = 0; i < n; i++) print "end" }' > compound.alg
  awk -v n=$n 'BEGIN { printf "begin Boolean b;\n"; for (i = 0; i < n; i++) printf "if b then "
                       printf "b := true\nend\n" }' > ifs.alg
  awk -v n=$n 'BEGIN { printf "begin real x;\n  x := "; for (i = 0; i < n; i++) printf "if true then 1 else "
                       printf "2\nend\n" }' > conds.alg
  awk -v n=$n 'BEGIN { printf "begin integer i;\n"; for (i = 0; i < n; i++) printf "for i := 1 do "
                       printf "i := 1\nend\n" }' > fors.alg
  awk -v n=$n 'BEGIN { printf "begin real x;\n  x := "; for (i = 0; i < n; i++) printf "sin("
                       printf "1"; for (i = 0; i < n; i++) printf ")"; printf "\nend\n" }' > calls.alg
  awk -v n=$n 'BEGIN { printf "begin real array a[1:2];\n  a["; for (i = 0; i < n; i++) printf "a["
                       printf "1"; for (i = 0; i < n; i++) printf "]"; printf "] := 1\nend\n" }' > subs.alg
  for f in parens blocks compound ifs conds fors calls subs; do
    translate $f.alg; sane $f.alg
    [ "$status" = 1 ] || fail "$f.alg: exit status $status, expected 1"
  done
  # Moderate nesting is translated.
  awk 'BEGIN { printf "begin real x;\n  x := "; for (i = 0; i < 200; i++) printf "("
               printf "1"; for (i = 0; i < 200; i++) printf ")"; printf "\nend\n" }' > ok.alg
  translate ok.alg; sane ok.alg
  [ "$status" = 0 ] || fail "200 nested parentheses: exit status $status"
  ;;

limits)
  # inline text is copied as it is, however long its runs without a break
  # character: 300 characters in one run.
  run300=$(awk 'BEGIN { for (i = 0; i < 300; i++) printf "a" }')
  printf 'begin\n  inline("int %s = 0;")\nend\n' "$run300" > inline300.alg
  translate inline300.alg; sane inline300.alg
  [ "$status" = 0 ] || fail "inline300.alg: exit status $status"
  # the run may start a continuation line of its own, but is never cut
  grep -qF "$run300" inline300.alg.c 2>/dev/null || fail "inline300.alg: the text is not copied whole"
  # print takes at most 255 arguments: 255 are translated with the count in
  # its three places, 256 are refused with a diagnostic.
  for n in 255 256; do
    awk -v n=$n 'BEGIN { printf "begin\n  print("
                         for (i = 0; i < n; i++) printf "%s1", (i ? ", " : "")
                         printf ")\nend\n" }' > print$n.alg
    translate print$n.alg -l 255; sane print$n.alg
  done
  grep -q '^      print(255, 0x0002, NULL, 1, ' print255.alg.c || fail "print255.alg: count of 255 arguments"
  grep -q '^print256.alg:[0-9]*: ' err && [ "$status" = 1 ] || fail "print256.alg: 256 arguments not refused"
  # Running out of storage (a line of 50 MB under a 40 MB limit) ends the
  # run with the storage message. Skipped where olpran cannot start under
  # the limit at all (sanitizer builds reserve much more).
  probe=$(sh -c 'ulimit -v 40000; "$0" -v > /dev/null 2>&1; echo $?' "$olpran" 2> /dev/null)
  if [ "$probe" = 0 ]; then
    awk 'BEGIN { printf "begin integer x; comment "
                 for (i = 0; i < 5000000; i++) printf "abcdefghij"
                 printf "; x := 1 end\n" }' > huge.alg
    (ulimit -v 40000; "$olpran" -t -o huge.alg.c huge.alg > out 2> err); status=$?
    [ "$status" = 1 ] && [ "$(cat err)" = "Main storage requested not available" ] ||
      { fail "huge.alg: exit status $status"; sed 3q err >&2; }
    rm -f huge.alg huge.alg.c
  fi
  ;;

*)
  echo "unknown group $group" >&2; exit 2 ;;
esac

[ "$failures" = 0 ]
