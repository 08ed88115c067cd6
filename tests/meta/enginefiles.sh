#!/usr/bin/env bash
# Fails when code outside the data layer's own sources reaches the database engine: only
# src/data/*.cpp include sqlite3.h (the test support's fault-injecting file system and the
# benchmarks' raw baselines aside), and no header of the program names an engine type.
#   enginefiles.sh SOURCE_DIR
set -euo pipefail
cd "$1"
including="$(grep -rlE '#[[:space:]]*include[[:space:]]*[<"]sqlite3\.h[>"]' src tests bench \
    | grep -vE '^src/data/[^/]+\.cpp$|^tests/support/FaultyVfs\.cpp$|^bench/' || true)"
naming="$(grep -rlE '\bsqlite3(_[a-z]+)?\b' --include='*.h' src || true)"
if [ -n "$including$naming" ]; then
    echo "FAIL: the engine is reached outside src/data/*.cpp:" >&2
    [ -z "$including" ] || echo "includes sqlite3.h: $including" >&2
    [ -z "$naming" ] || echo "headers naming the engine: $naming" >&2
    exit 1
fi
echo "enginefiles: passed"
