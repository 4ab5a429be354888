#!/bin/sh
# Measures the game's sound, as the ear would judge it: every clip's length, loudness, headroom and
# seams; how many words of the English lines a recogniser gets right; the voice over the music in a
# recorded play of level 1; and a spectrogram of every effect, to look at. It takes a few minutes,
# so it is no test of the build. It installs what it needs, and builds the game for the play.
#
#   tools/sound/measure.sh [FOLDER]    the spectrograms go to FOLDER, by default orlo-sound in TMPDIR
set -u
here=$(dirname "$0")
root=$(cd "$here/../.." && pwd)
pictures=${1:-${TMPDIR:-/tmp}/orlo-sound}
status=0

step() {
  printf '\n== %s\n' "$1"
  shift
  "$@" || status=1
}

step "Every clip" "$here/sound.sh" --check
step "The English lines, as a recogniser hears them" "$here/sound.sh" --recognise
[ -f "$root/build/CMakeCache.txt" ] || cmake -S "$root" --preset release > /dev/null
step "Building the game" cmake --build "$root/build" -j3 --target orlo-drive bake-content > /dev/null
step "A play of level 1" "$here/sound.sh" --play Level_01
step "The effects, drawn" "$here/sound.sh" --sox "$pictures" Effects

[ $status = 0 ] && echo "no faults" || echo "FAULTS: see above"
exit $status
