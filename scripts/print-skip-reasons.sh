#!/usr/bin/env bash
# Prints why each skipped test did not run. Usage:
#   scripts/print-skip-reasons.sh BUILD_DIR CTEST_OUTPUT_FILE
# CTest lists skipped tests at the end of its output ("(Skipped)") but keeps
# their messages only in its log; this prints each one's reason under its name.
set -uo pipefail
build=$1
summary=$2
log="$build/Testing/Temporary/LastTest.log"
mapfile -t skipped < <(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$summary")
[ "${#skipped[@]}" -eq 0 ] && exit 0
echo
echo "Skipped tests and why:"
for name in "${skipped[@]}"; do
  reason=$(awk -v want="$name" '
    $0 ~ /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); inblock = ($0 == want); inout = 0; gtest = 0; done = 0; next }
    inblock && /^Output:$/ { inout = 1; getline; next }
    inblock && /^<end of output>$/ { inout = 0; inblock = 0; next }
    inout && /: Skipped$/ { gtest = 1; keep = ""; next }
    inout && /^\[  SKIPPED \]/ { if (gtest) { print keep; gtest = 0; done = 1 } next }
    inout && gtest { keep = keep (keep == "" ? "" : "\n") $0; next }
    inout && !done && !/^(Running main|Note: Google Test|\[)/ { print }
  ' "$log" | sed '/^[[:space:]]*$/d' | head -n 5)
  echo "  $name: ${reason:-(no message)}" | sed '2,$s/^/    /'
done
exit 0
