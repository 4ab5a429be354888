#!/bin/sh
# Remakes and measures the game's sound, after installing the tools that are missing.
# With no arguments it remakes the clips whose sources have changed; see --help for the rest.
set -eu
here=$(dirname "$0")

missing=
for package in $(grep -v '^#' "$here/packages.txt"); do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
    missing="$missing $package"
done
if [ -n "$missing" ]; then
  [ "$(id -u)" = 0 ] && sudo= || sudo=sudo
  $sudo apt-get update
  $sudo apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends $missing
fi

# Clips are made side by side, so each keeps to one thread. Debian's Python has the modules above.
OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1 exec /usr/bin/python3 "$here/main.py" "$@"
