#!/usr/bin/env bash
# Runs a sanitized program. On some machines LeakSanitizer's tracer takes a signal of its own while
# it scans a process that has already finished its work; such a run says nothing about leaks, so
# the program runs once more with the leak check off instead of failing on the checker's crash.
# Every other failure, a leak found included, stands.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2> >(tee "$log" >&2)
status=$?
wait $!
if [ $status -ne 0 ] && grep -q '^Tracer caught signal' "$log" &&
  grep -q 'LeakSanitizer has encountered a fatal error' "$log"; then
  echo "The leak checker's tracer crashed; running again without the leak check." >&2
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@"
  exit $?
fi
exit $status
