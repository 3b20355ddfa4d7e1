#!/usr/bin/env bash
# Sets up what Korvane needs on a Debian 12 machine, builds it and starts it.
# Arguments after the script's own are passed to Korvane (e.g. --folder DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/install-packages.sh"
# A user's build never stops on a newer compiler's new warning.
"$top/scripts/configure-and-build.sh" "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_WARNINGS_AS_ERRORS=OFF
exec "$top/build/apps/korvane/korvane" "$@"
