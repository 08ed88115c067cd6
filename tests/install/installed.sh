#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a user would: the program answers
# --version, the desktop entry and the metainfo validate, its first start makes the user's
# data folder with a new database, and it brings an Access file across with the build folder
# out of reach.
#   installed.sh BUILD_DIR APP_ID VERSION TEST_DATA
set -euo pipefail
build="$(cd "$1" && pwd)" id="$2" version="$3" testdata="$4"
source="$(cd "$build" && sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' CMakeCache.txt)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Installed stripped as the package has it, then moved: the programs must find what they need
# from where they lie, not where they were installed or built.
cmake --install "$build" --prefix "$work/installed" --strip >/dev/null
mv "$work/installed" "$work/usr"
prefix="$work/usr"

fail() { echo "FAIL: $*" >&2; exit 1; }

# One version, in three parts, wherever one is shown.
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "the version $version is not major.minor.patch"
shown="$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/codework" --version)"
[ "$shown" = "Codework $version" ] || fail "--version said '$shown'"
"$prefix/bin/codework" --help | grep -q -- '--database <FILE>' || fail "--help lacks --database"
shown="$("$prefix/bin/codework-newdb" --version)" || fail "codework-newdb --version failed"
[ "$shown" = "codework-newdb $version" ] || fail "codework-newdb --version said '$shown'"
help="$("$prefix/bin/codework-newdb" --help)" || fail "codework-newdb --help did not exit 0"
for option in --demo --from-access --version; do
    grep -q -- "$option" <<<"$help" || fail "codework-newdb --help lacks $option"
done
for page in codework codework-newdb; do
    zcat "$prefix/share/man/man1/$page.1.gz" | head -1 | grep -qF "\"Codework $version\"" \
        || fail "the manual page $page names another version"
done
zcat "$prefix/share/man/man1/codework-newdb.1.gz" | grep -q 'from\\-access' \
    || fail "the manual page of codework-newdb lacks --from-access"
released="$(xmllint --xpath 'string(//release[1]/@version)' \
    "$prefix/share/metainfo/$id.metainfo.xml")"
[ "$released" = "$version" ] || fail "the metainfo's release is '$released'"
zcat "$prefix/share/doc/codework/changelog.gz" | head -1 | grep -qF "codework ($version)" \
    || fail "the change log's last entry is not $version"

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

# An Access file brought across by the installed programs, and the definitions of its tables
# read through the installed reader, while the build folder and the source tree are covered by
# empty folders (a mount namespace of this test's own). Where no namespace may be made (in a
# chroot), the programs show at least that they name none of the build's program folders nor
# the test data. (The names of source files, which a build keeps for messages, lead nowhere.)
for program in "$prefix/bin/codework" "$prefix/bin/codework-newdb" \
    "$prefix/libexec/codework/codework-mdbreader"; do
    [ -x "$program" ] || fail "$program is not installed"
    for folder in "$build/bin" "$build/libexec" "$testdata"; do
        if grep -qaF "$folder" "$program"; then
            fail "$program names $folder"
        fi
    done
done
cp "$testdata/access/testV2000.mdb" "$work/Old.mdb"
chmod u+w "$work/Old.mdb"
cat >"$work/import.sh" <<'IMPORT'
set -euo pipefail
prefix="$1" work="$2"
"$prefix/bin/codework-newdb" --from-access "$work/Old.mdb" "$work/Imported.mdb" >"$work/report"
"$prefix/libexec/codework/codework-mdbreader" "$work/Old.mdb" >"$work/catalogue.json"
IMPORT
hide='for folder in "$@"; do mount -t tmpfs codework-hidden "$folder"; done
      [ ! -e "$1/CMakeCache.txt" ] && bash "$0" "$prefix" "$work"'
if unshare --map-root-user --mount true 2>/dev/null; then
    prefix="$prefix" work="$work" unshare --map-root-user --mount \
        bash -euc "$hide" "$work/import.sh" "$build" "$source" \
        || fail "the import with the build folder hidden: $(cat "$work/report" 2>/dev/null)"
    echo "imported with $build and $source hidden"
else
    bash "$work/import.sh" "$prefix" "$work" || fail "the import: $(cat "$work/report")"
    echo "imported (no mount namespace here; the programs name no folder of the build)"
fi
grep -q '^4 tables, 2 rows read, 2 rows written\.' "$work/report" || fail "report: $(cat "$work/report")"
[ -s "$work/Imported.mdb" ] || fail "no database was made from the Access file"
[ "$(sqlite3 "$work/Imported.mdb" 'SELECT count(*) FROM Table1')" = 2 ] \
    || fail "the Access rows did not arrive"
python3 -c '
import json, sys
tables = {t["name"]: t for t in json.load(open(sys.argv[1]))["tables"]}
assert "Table1" in tables and tables["Table1"]["fields"], tables.keys()
' "$work/catalogue.json" || fail "the installed reader gave no definitions: $(head -c 300 "$work/catalogue.json")"
echo "installed program: passed"
