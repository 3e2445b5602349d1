#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree and checks what
# it holds: the program, desktop entry, AppStream data, MIME types, icons,
# man page and manual, declared dependencies, and that the validators pass.
#   scripts/check-package.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
src="$(cd "$(dirname "$0")/.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/uvo96_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#' > "$work/files"

status=0
for f in /usr/bin/uvo96 \
         /usr/share/applications/uvo96.desktop \
         /usr/share/metainfo/org.vorel.uvo96.metainfo.xml \
         /usr/share/mime/packages/uvo96.xml \
         /usr/share/icons/hicolor/scalable/apps/uvo96.svg \
         /usr/share/icons/hicolor/48x48/apps/uvo96.png \
         /usr/share/icons/hicolor/256x256/apps/uvo96.png \
         /usr/share/man/man1/uvo96.1 \
         /usr/share/doc/uvo96/uvo96.pdf; do
  grep -qx "$f" "$work/files" || { echo "missing from the package: $f"; status=1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libqt6network6 libqt6printsupport6; do
  grep -q "$lib" <<<"$depends" || { echo "not declared as a dependency: $lib"; status=1; }
done
desktop-file-validate "$src/packaging/uvo96.desktop" | grep -v ': hint:' && status=1
appstreamcli validate --no-net --pedantic "$src/packaging/org.vorel.uvo96.metainfo.xml" >/dev/null ||
  { appstreamcli validate --no-net "$src/packaging/org.vorel.uvo96.metainfo.xml"; status=1; }
[ $status -eq 0 ] && echo "package ok: $(basename "$deb")"
exit $status
