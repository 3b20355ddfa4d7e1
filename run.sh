#!/usr/bin/env bash
# Sets up what Korvane needs on a Debian 12 machine, builds it and starts it.
# Arguments after the script's own are passed to Korvane (e.g. --folder DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/install-packages.sh"
"$top/scripts/configure-and-build.sh" "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$top/build/apps/korvane/korvane" "$@"
