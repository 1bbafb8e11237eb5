#!/bin/sh
# Builds Mathivo's help file data/Aide/projet.chm from the sources of this folder
# with Free Pascal's CHM compiler (chmcmd).
#
# The pages (*.htm) are UTF-8 and say so in their <meta> tags. The table of
# contents (projet.hhc) and the index (projet.hhk) are kept in UTF-8 too, but
# CHM viewers read them in the code page of the help file's language (French,
# 0x40c: Windows-1252), so they are converted in a staging folder first.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out_dir="$here/../../data/Aide"

command -v chmcmd >/dev/null 2>&1 || { echo "build.sh: chmcmd not found (package fp-utils)" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cp "$here"/projet.hhp "$here"/*.htm "$stage"/
for f in projet.hhc projet.hhk; do
  iconv -f UTF-8 -t WINDOWS-1252 "$here/$f" > "$stage/$f"
done

log="$stage/chmcmd.log"
(cd "$stage" && chmcmd projet.hhp) > "$log" 2>&1 || { cat "$log" >&2; exit 1; }
cat "$log"
if grep -qi 'error' "$log"; then
  echo "build.sh: chmcmd reported errors" >&2
  exit 1
fi

mkdir -p "$out_dir"
cp "$stage/projet.chm" "$out_dir/projet.chm"
echo "build.sh: wrote $(cd "$out_dir" && pwd)/projet.chm ($(wc -c < "$out_dir/projet.chm") bytes)"
