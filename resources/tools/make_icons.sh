#!/usr/bin/env bash
# Builds the icon generator and redraws resources/icons/*.png.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -fPIC -O1 "$here/make_icons.cpp" -o "$work/make_icons" \
    $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/make_icons" "$here/../icons"
