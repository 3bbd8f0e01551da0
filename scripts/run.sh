#!/usr/bin/env bash
# Builds the program and starts it in a demo shop folder (build/demo), whose
# goods files are written on the first run, so that both display buttons work
# at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# Qt's X platform plugin is the one installed, so a Wayland desktop serves
# through its X server (XWayland), which sets DISPLAY as well.
if [[ -z "${DISPLAY:-}" ]]; then
    echo "The price checker is a desktop program, but no X display is set (DISPLAY is empty)." >&2
    echo "Start it from a terminal of a graphical desktop session." >&2
    exit 1
fi

bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" build

demo="$root/build/demo"
if [[ ! -f "$demo/knl.dat" ]]; then
    "$root/build/src/tools/pricechecker_demo_data" "$demo"
fi
cd "$demo"
exec "$root/build/src/shell/pricechecker"
