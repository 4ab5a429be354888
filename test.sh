#!/usr/bin/env bash
# Installs what is missing, builds everything, checks the format and runs the tests.
# With --sanitize, under AddressSanitizer and UndefinedBehaviorSanitizer. Other options go to ctest.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

preset=release folder=build
if [ "${1:-}" = --sanitize ]; then
  preset=sanitize folder=build-sanitize
  shift
fi

install_packages test
find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror
build $preset $folder
ctest --preset $preset --parallel "$(nproc)" "$@"
