#!/usr/bin/env bash
# Fails when code outside the data layer's own sources reaches a database engine: only
# src/data/*.cpp include sqlite3.h or libpq-fe.h (the test support's fault-injecting file
# system and the benchmarks' raw baselines aside), and no header of the program names an
# engine type.
#   enginefiles.sh SOURCE_DIR
set -euo pipefail
cd "$1"
including="$(grep -rlE '#[[:space:]]*include[[:space:]]*[<"](sqlite3|libpq-fe)\.h[>"]' src tests bench \
    | grep -vE '^src/data/[^/]+\.cpp$|^tests/support/FaultyVfs\.cpp$|^bench/' || true)"
naming="$(grep -rlE '\b(sqlite3(_[a-z]+)?|PGconn|PGresult|PQ[a-z][A-Za-z]*)\b' --include='*.h' src || true)"
if [ -n "$including$naming" ]; then
    echo "FAIL: the engine is reached outside src/data/*.cpp:" >&2
    [ -z "$including" ] || echo "includes an engine's header: $including" >&2
    [ -z "$naming" ] || echo "headers naming the engine: $naming" >&2
    exit 1
fi
echo "enginefiles: passed"
