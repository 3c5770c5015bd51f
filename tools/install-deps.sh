#!/bin/sh
# Installs the Debian packages that building and testing need beyond a C and
# C++ compiler: elfutils' libdw (its header for building the runtime, the
# shared library that a translated program loads when it reports a fault).
# Does nothing where they are installed already; otherwise needs root (or
# sudo) and apt-get.
set -eu
packages="libdw-dev libdw1"
missing=
for p in $packages; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' \
    || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if ! command -v apt-get > /dev/null; then
  echo "install-deps.sh: apt-get not found; install these packages by hand:$missing" >&2
  exit 1
fi
sudo=
[ "$(id -u)" = 0 ] || sudo=sudo
$sudo apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
