#!/bin/sh
# Size of the shared library as it ships (stripped), with its largest
# sections and embedded data blocks, so that a change's cost in bytes can be
# read off the same way each time.
#
#   bench/library_size.sh [LIBRARY]     (default: build/libKRZLib.so)
set -eu
lib="${1:-$(dirname "$0")/../build/libKRZLib.so}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
strip -o "$tmp/lib.so" "$lib"
echo "stripped: $(stat -c %s "$tmp/lib.so") bytes"
# The sections that take room in the file (.bss does not).
size -A "$tmp/lib.so" | awk '$1 ~ /^\./ && $1 != ".bss" && $2 >= 4096 { printf "  %-20s %9d\n", $1, $2 }'
# The embedded blocks, largest first.
nm -S -t d --size-sort "$lib" | awk '$4 ~ /^krz_block_/ && $4 !~ /_end$/ {
    printf "  %-20s %9d\n", substr($4, 11), $2 }' | sort -k2 -n -r | head -8
