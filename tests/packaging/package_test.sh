#!/bin/sh
# The package on its own: made with cpack -G DEB from the build (or, without
# dpkg-deb, staged with cmake --install) and unpacked under a prefix with a
# blank in its name, it builds and runs programs with olcc and, with
# pkg-config's flags, by hand.
#
#   package_test.sh BUILD SOURCE WORK CC EXTRA_CFLAGS
#
# EXTRA_CFLAGS (empty in a plain build) go to every compilation: a sanitizer
# build's libalgol.a needs its sanitizers in the program too.  Otherwise the
# programs are built as a user would, with olcc's and pkg-config's flags alone.
# CPACK in the environment names the cpack of the build's CMake.
set -u
build=$1 src=$2 work=$3 cc=$4 extra=$5
here=$(cd "$(dirname "$0")" && pwd)
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
note() { echo "note: $*"; }

rm -rf "$work" && mkdir -p "$work" || exit 1
root="$work/odd prefix.1/root"
mkdir -p "$root" || exit 1

# --- The package, its fields and its files -----------------------------------
cpack=${CPACK:-cpack}
if command -v dpkg-deb > /dev/null && command -v "$cpack" > /dev/null; then
  (cd "$work" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg") \
    > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; echo "FAIL: cpack -G DEB"; exit 1; }
  deb=$(ls "$work"/pkg/*.deb 2> /dev/null | head -n 1)
  [ -n "$deb" ] || { echo "FAIL: cpack made no .deb"; exit 1; }
  dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x $deb"; exit 1; }
  depends=$(dpkg-deb -f "$deb" Depends)
  wanted=$(dpkg-deb -f "$deb" Depends Recommends)
  case $depends in
    *c-compiler*) ;;
    *) fail "the package does not depend on a C compiler: $depends" ;;
  esac
  case $wanted in
    *libdw1*) ;;
    *) fail "the package neither depends on nor recommends libdw1: $wanted" ;;
  esac
  prefix="$root/usr"
else
  note "dpkg-deb or cpack missing: the package is not made; an install staged with cmake --install is tested"
  cmake --install "$build" --prefix "$root/usr" > "$work/install.log" 2>&1 \
    || { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }
  prefix="$root/usr"
fi

for f in bin/olcc bin/olpran bin/tuvolk include/algol.h \
         share/man/man1/olcc.1 share/man/man1/olpran.1 share/man/man1/tuvolk.1 \
         share/algol60/environments/x1/declarations.alg \
         share/vim/vimfiles/syntax/algol60.vim share/vim/vimfiles/ftdetect/algol60.vim \
         share/emacs/site-lisp/algol60-mode.el share/algol60/editors/vscode/package.json \
         share/algol60/editors/vscode/syntaxes/algol60.tmLanguage.json; do
  [ -e "$prefix/$f" ] || fail "the package has no $f"
done
lib=$(find "$prefix" -name libalgol.a | head -n 1)
pc=$(find "$prefix" -name algol60.pc | head -n 1)
[ -n "$lib" ] || fail "the package has no libalgol.a"
[ -n "$pc" ] || fail "the package has no algol60.pc"
# The debugger's Algol commands, when the build has them.
if [ -f "$src/debug/CMakeLists.txt" ] && [ ! -d "$prefix/share/algol60/gdb" ]; then
  fail "the package has no share/algol60/gdb"
fi

# --- olcc from the unpacked package -------------------------------------------
# It finds olpran, tuvolk, the runtime and the environments beside itself.
cd "$work" || exit 1
# olcc runs as a user runs it, or in a sanitizer build with the build's
# compiler and flags.
olcc() {
  if [ -n "$extra" ]; then
    CC=$cc CFLAGS=$extra TMPDIR=$work "$prefix/bin/olcc" "$@"
  else
    env -u CC -u CFLAGS TMPDIR="$work" "$prefix/bin/olcc" "$@"
  fi
}
# run_olcc NAME EXPECTED OLCC_ARGS...: olcc's run (-r), compared with EXPECTED.
run_olcc() {
  name=$1 expected=$2
  shift 2
  olcc "$@" < /dev/null > "$name.out" 2> "$name.err"
  status=$?
  [ "$status" -eq 0 ] || { cat "$name.err"; fail "olcc $*: exit status $status"; return; }
  cmp -s "$expected" "$name.out" || { diff "$expected" "$name.out"; fail "olcc $*: wrong output"; }
}
run_olcc primes "$src/examples/hello-primes.out" -r "$src/examples/hello-primes.alg"
run_olcc classic "$src/examples/euclid-classic.out" -r "$src/examples/euclid-classic.a60"
run_olcc x1 "$src/tests/environments/x1/hello.out" -w --env x1 -r "$src/tests/environments/x1/hello.a60"

# --- By hand, with pkg-config's flags -----------------------------------------
if ! command -v pkg-config > /dev/null; then
  note "pkg-config is not installed: the build by hand with its flags is not tested"
else
  PKG_CONFIG_PATH=$(dirname "$pc")
  export PKG_CONFIG_PATH
  flags=$(pkg-config --cflags --libs algol60) || fail "pkg-config --cflags --libs algol60"
  echo "pkg-config --cflags --libs algol60: $flags"
  # Its folders are those of the unpacked package.  pkg-config writes a
  # blank inside a folder's name as "\ ", for the shell to read: eval does.
  for v in includedir:include libdir:$(dirname "${lib#"$prefix"/}"); do
    eval "set -- $(pkg-config --variable="${v%%:*}" algol60)"
    got=${1-}
    [ "$(cd "$got" 2> /dev/null && pwd -P)" = "$(cd "$prefix/${v#*:}" && pwd -P)" ] \
      || fail "pkg-config's ${v%%:*} is $got, not $prefix/${v#*:}"
  done
  "$prefix/bin/olpran" -o primes.c "$src/examples/hello-primes.alg" || fail "olpran hello-primes.alg"
  "$prefix/bin/olpran" -o overflow.c "$here/overflow.alg" || fail "olpran overflow.alg"
  # in one step
  eval "$cc $extra -o primes primes.c $flags" || fail "cc primes.c \$(pkg-config --cflags --libs algol60)"
  ./primes > primes-by-hand.out || fail "primes (built by hand) failed"
  cmp -s "$src/examples/hello-primes.out" primes-by-hand.out || fail "primes (built by hand): wrong output"
  # in two: compile with --cflags, link with --libs
  eval "$cc $extra -c -o overflow.o overflow.c $(pkg-config --cflags algol60)" \
    && eval "$cc $extra -o overflow overflow.o $(pkg-config --libs algol60)" \
    || fail "cc -c \$(pkg-config --cflags algol60) overflow.c; cc overflow.o \$(pkg-config --libs algol60)"
  # The checks of the flags make an integer overflow a fault of the program.
  ./overflow > overflow.stdout 2> overflow.stderr
  status=$?
  [ "$status" -ne 0 ] || fail "overflow (built by hand) ended with status 0"
  grep -q "integer overflow" overflow.stderr || { cat overflow.stderr; fail "overflow (built by hand): no fault report"; }
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "the package works unpacked under $prefix"
