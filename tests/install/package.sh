#!/usr/bin/env bash
# Makes the Debian package and checks what it holds and needs; lintian judges it where it is
# installed.
#   package.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build="$1" id="$2" version="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack"; }
package="$(ls "$work"/codework_*.deb)"

contents="$(dpkg-deb --contents "$package" | awk '{ print $6 }')"
for path in ./usr/bin/codework ./usr/bin/codework-newdb ./usr/libexec/codework/codework-mdbreader \
    ./usr/share/codework/templates/Codework.ott ./usr/share/codework/templates/WishList.ott \
    "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$id.png" ./usr/share/doc/codework/copyright; do
    grep -qxF "$path" <<<"$contents" || fail "$path is not in the package"
done
if grep -q 'Codework.mdb' <<<"$contents"; then
    fail "the package carries a database"
fi

[ "$(dpkg-deb --field "$package" Version)" = "$version" ] \
    || fail "the package's version is $(dpkg-deb --field "$package" Version), not $version"
[ "$(basename "$package")" = "codework_${version}_$(dpkg --print-architecture).deb" ] \
    || fail "the package is named $(basename "$package")"

depends="$(dpkg-deb --field "$package" Depends)"
for library in libqt6widgets6 libqt6svg6 libsqlite3-0 libzip4 libpugixml1v5 libmdb3 \
    qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
recommends="$(dpkg-deb --field "$package" Recommends)"
for wanted in libreoffice-writer fonts-noto-cjk; do
    grep -q "$wanted" <<<"$recommends" || fail "Recommends lacks $wanted: $recommends"
done

if command -v lintian >/dev/null; then
    lintian --allow-root "$package" >"$work/lintian.log" 2>&1 || true
    if grep -E '^(E|W):' "$work/lintian.log"; then
        fail "lintian"
    fi
fi
echo "package: passed"
