#!/usr/bin/env bash
# program_end_to_end.sh PROGRAM DEMO_DATA CLOSE_WINDOW
# Starts the real program on a virtual X screen in a folder of sample goods
# files with a settings file, closes its main window as a window manager's
# close box does, and checks that it ended with status 0 and wrote nothing.
set -euo pipefail
program=$1
demo_data=$2
close_window=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shop="$work/shop"
"$demo_data" "$shop" >/dev/null
printf '\xef\xbb\xbf[Main]\r\nVersion=2\r\n\r\n[cxTextEdit1: TcxPropertiesStoreComponent]\r\n=\r\nSourceDPI=96\r\nText="%s"\r\n\r\n[cxTextEdit2: TcxPropertiesStoreComponent]\r\n=\r\nSourceDPI=96\r\nText="1234"\r\n\r\n' \
    "$shop" >"$shop/set_pth_cf"

snapshot() {
    (cd "$shop" && find . -printf '%p %s %T@ %m\n' | sort && sha256sum -- *)
}
before=$(snapshot)

status=0
# The program must meet the X server, whatever platform the caller chose.
(cd "$shop" && xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    QT_QPA_PLATFORM=xcb "$1" &
    pid=$!
    if ! "$2" "نمایشگر قیمت" 60; then
        kill "$pid"
        wait "$pid" || true
        exit 90
    fi
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" || true
        exit 91
    fi
    wait "$pid"' run "$program" "$close_window") || status=$?

if [[ $status -eq 90 ]]; then
    echo "FAIL: the main window never appeared" >&2
    exit 1
fi
if [[ $status -eq 91 ]]; then
    echo "FAIL: the program did not end when its main window was closed" >&2
    exit 1
fi
if [[ $status -ne 0 ]]; then
    echo "FAIL: the program ended with status $status" >&2
    exit 1
fi
after=$(snapshot)
if [[ "$before" != "$after" ]]; then
    echo "FAIL: the program changed its folder:" >&2
    diff <(echo "$before") <(echo "$after") >&2 || true
    exit 1
fi
echo "The program started, closed on request with status 0 and wrote nothing."
