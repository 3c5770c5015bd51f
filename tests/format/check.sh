#!/bin/sh
# The layout of the C and C++ sources is the one .clang-format at the top
# describes: every file that git knows in the folders of the sources is
# checked.  The texts that the translator writes (kept as expected outputs)
# and the fixtures of tests keep their own layout.
#
#   check.sh SOURCE_DIR CLANG_FORMAT
set -u
cd "$1" || exit 1
clang_format=$2
files=$(git ls-files -- '*.c' '*.cpp' '*.h' 2>/dev/null |
  grep -v -e '^tests/literal/' -e '^tests/translate/.*\.c$' -e '/cases/')
if [ -z "$files" ]; then
  echo "format: no sources found (not a git checkout?)" >&2
  exit 77
fi
bad=0
for f in $files; do
  if ! "$clang_format" --dry-run -Werror "$f" > /dev/null 2>&1; then
    echo "FAIL: $f differs from .clang-format (clang-format -i $f)" >&2
    bad=$((bad + 1))
  fi
done
[ "$bad" = 0 ]
