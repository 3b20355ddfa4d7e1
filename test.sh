#!/usr/bin/env bash
# Sets up what Korvane needs on a Debian 12 machine, builds it and runs every
# test with CTest. `./test.sh --sanitize` builds with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize instead.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
build="$top/build"
extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_SANITIZE=OFF -DKORVANE_WARNINGS_AS_ERRORS=ON)
for arg in "$@"; do
  case "$arg" in
    --sanitize) build="$top/build-sanitize"; extra=(-DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_WARNINGS_AS_ERRORS=ON) ;;
    *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
  esac
done
"$top/scripts/install-packages.sh"
"$top/scripts/configure-and-build.sh" "$build" "${extra[@]}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
# The summary names the skipped tests; their reasons (shared data absent, a
# peer program not installed) are printed after it.
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
status=0
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 | tee "$summary" || status=$?
"$top/scripts/print-skip-reasons.sh" "$build" "$summary"
exit "$status"
