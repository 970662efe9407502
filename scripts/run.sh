#!/usr/bin/env bash
# Installs what the project needs, builds it, creates the demo database on first use and opens the physical-check
# console through the host program, as the suite opens it.
# Usage: scripts/run.sh [DBFILE] [vorta-host options...]   (default database: demo/vorta-demo.db)
# Without a display the console is drawn offscreen on a 1440x900 screen and saved as demo/console.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
db=demo/vorta-demo.db
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
    db=$1
    shift
fi
if [ ! -e "$db" ]; then
    mkdir -p "$(dirname "$db")"
    build/bin/vorta-mkdb "$db"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    mkdir -p demo
    # An offscreen screen of a workstation's size (1440x900), so that the console is drawn readable.
    QT_QPA_PLATFORM="offscreen:configfile=$PWD/scripts/offscreen-screen.json" \
        build/bin/vorta-host --db "$db" --screenshot demo/console.png "$@"
    echo "No display: the console was drawn offscreen and saved as demo/console.png"
    exit 0
fi
exec build/bin/vorta-host --db "$db" "$@"
