#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a user would: the program answers
# --version, the desktop entry and the metainfo validate, and its first start makes the user's
# data folder with a new database.
#   installed.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build="$1" id="$2" version="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

shown="$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/codework" --version)"
[ "$shown" = "Codework $version" ] || fail "--version said '$shown'"
"$prefix/bin/codework" --help | grep -q -- '--database <FILE>' || fail "--help lacks --database"

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"

for template in Codework WishList; do
    [ -s "$prefix/share/codework/templates/$template.ott" ] || fail "template $template missing"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "SVG icon missing"
for size in 16 22 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "icon $png"
done

# The first start of the installed program: the database is made in the user's data folder,
# for its owner only, and nothing is written beside the executable.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
export XDG_RUNTIME_DIR="$work/runtime" CODEWORK_QUIT_WHEN_SHOWN=1 QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
timeout 60 "$prefix/bin/codework" || fail "the installed program did not start"
database="$XDG_DATA_HOME/Codework/Codework/Codework.mdb"
[ -s "$database" ] || fail "no database in the data folder: $(find "$HOME")"
[ "$(stat -c %a "$(dirname "$database")")" = 700 ] || fail "data folder open to others"
[ ! -e "$prefix/bin/Codework.mdb" ] || fail "a database was written beside the executable"

# --database opens another file.
other="$work/other.mdb"
"$prefix/bin/codework-newdb" "$other" >/dev/null
timeout 60 "$prefix/bin/codework" --database "$other" || fail "--database FILE did not start"
echo "installed program: passed"
