#!/bin/sh
# Makes Debian's AR PL UMing the Song face of the Wine prefix in WINEPREFIX: the font goes into
# its Fonts folder under the registry entry that Qt's FreeType font engine looks fonts up by
# (one name per face of the collection, in order), and SimSun (宋体), which the window asks for
# first, is substituted by it.
# Usage: wine-song-font.sh WINE
set -eu
wine=$1
ln -sf /usr/share/fonts/truetype/arphic/uming.ttc "$WINEPREFIX/drive_c/windows/Fonts/uming.ttc"
"$wine" reg add 'HKCU\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
  /v 'AR PL UMing CN & AR PL UMing HK & AR PL UMing TW & AR PL UMing TW MBE (TrueType)' \
  /d uming.ttc /f >/dev/null
key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
for family in SimSun 宋体 NSimSun; do
  "$wine" reg add "$key" /v "$family" /d "AR PL UMing CN" /f >/dev/null
done
