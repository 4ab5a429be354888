#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. Options go to the game: try --help.
set -euo pipefail
project=$(dirname "$(readlink -f "$0")")

(
  cd "$project"
  source tools/setup.sh
  install_packages play
  build release build orlo
)
exec "$project/build/orlo" "$@"
