#!/usr/bin/env bash
# Installs what the project needs, builds it, creates the demo database on first use and opens the SQL shell on it.
# Usage: scripts/run.sh [DBFILE]   (default: demo/vorta-demo.db)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
db=${1:-demo/vorta-demo.db}
if [ ! -e "$db" ]; then
    mkdir -p "$(dirname "$db")"
    build/bin/vorta-mkdb "$db"
fi
exec build/bin/vorta-sql "$db"
