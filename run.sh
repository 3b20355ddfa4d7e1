#!/usr/bin/env bash
# Sets up what Korvane needs on a Debian 12 machine, builds it and starts it.
# Arguments after the script's own are passed to Korvane (e.g. --folder DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/install-packages.sh"
# A user's build never stops on a newer compiler's new warning.
"$top/scripts/configure-and-build.sh" "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_WARNINGS_AS_ERRORS=OFF
# Korvane is a desktop program: without a display Qt stops with a platform
# plug-in error, so say what is missing instead.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Korvane needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  echo "To try it without one, run it under a virtual display: xvfb-run -a ./run.sh" >&2
  exit 1
fi
exec "$top/build/apps/korvane/korvane" "$@"
