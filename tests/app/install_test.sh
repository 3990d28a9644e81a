#!/bin/sh
# Installs the program into an empty folder, as `cmake --install build --prefix P` does, and
# checks what a desktop needs of it: the program, a valid launcher entry and software-centre
# description naming the project's version as its release, the icon in every usual size, all
# under one application id, and the manual page and copyright a package carries.
# Usage: install_test.sh CMAKE BUILD_DIR VERSION
set -eu
cmake=$1
build=$2
version=$3
id=example.veltrix.Quillmark
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

test -x "$prefix/bin/quillmark"
desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx 'Exec=quillmark' "$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml"
gzip -dc "$prefix/share/man/man1/quillmark.1.gz" | grep -q "^\.TH QUILLMARK 1 .*\"Quillmark $version\""
test -s "$prefix/share/doc/quillmark/copyright"

for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  set -- $(od -An -tu1 -j16 -N8 "$icon")
  width=$(( ($1 << 24) + ($2 << 16) + ($3 << 8) + $4 ))
  height=$(( ($5 << 24) + ($6 << 16) + ($7 << 8) + $8 ))
  if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
    echo "$icon is ${width}x${height}, not ${size}x${size}"
    exit 1
  fi
done
echo "installed and valid"
