#!/bin/sh
# Builds the fuzz target with clang while the libraries that it links keep the project's compiler:
# CMake calls this with the compiler's command line, whose first word it replaces.
shift
exec clang++ "$@" -Wno-unknown-warning-option -fno-sanitize-recover=all \
  -fsanitize=address,undefined,${ORLO_FUZZ_SANITIZE:-fuzzer-no-link}
