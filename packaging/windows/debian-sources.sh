#!/bin/sh
# Lets `apt-get source` fetch from the Debian mirror this machine already installs from: when no
# deb-src entry is there, writes one (our own file) for each Debian entry of the apt sources,
# then refreshes the package lists. Run as root.
set -eu
apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base' && exit 0
list=/etc/apt/sources.list.d/hengdubao-deb-src.sources
for file in /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] && [ "$file" != "$list" ] || continue
  # deb822 stanzas of a Debian mirror, as deb-src
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:[^\n]*deb/ && /(^|\n)URIs:[^\n]*debian/ {
         sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file"
done > "$list.new"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$file" ] || continue
  sed -n 's/^deb \(\(\[[^]]*\] \)\{0,1\}[^ ]*debian[^ ]* .*\)/deb-src \1/p' "$file"
done > "$list.one-line"
if [ -s "$list.one-line" ]; then
  mv "$list.one-line" "${list%.sources}.list"
else
  rm -f "$list.one-line"
fi
if [ -s "$list.new" ]; then mv "$list.new" "$list"; else rm -f "$list.new"; fi
apt-get update -qq
