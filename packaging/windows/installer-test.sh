#!/bin/sh
# The installer under Wine, in a prefix of the test's own: /S installs for all users, the
# installed program starts with Qt's windows platform (on Xvfb when there is no display) and
# closes when asked, as on a click of its close button, and /S on the uninstaller removes the
# program, its Start-menu entry and its entry among the installed programs. Started without
# /S, the installer and the uninstaller speak Chinese on a Chinese Windows and English on any
# other, and the installer carries PICTURE for its finish page.
# Usage: installer-test.sh SETUP_EXE PREFIX_DIR WINE WINESERVER PICTURE
set -eu
setup=$1 prefix=$2 wine=$3 wineserver=$4 picture=$5
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
[ -f "$setup" ] || { echo "no $setup: build it first ('make windows')"; exit 1; }

export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
unset WINEPATH
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p; s/^\(WINEQT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  unset "$name"
done
fail() {
  echo "installer test: $*"
  "$wineserver" -k 2>/dev/null || true
  exit 1
}

rm -rf "$prefix"
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w
# The window asks for SimSun (宋体); here that is AR PL UMing, as on Linux.
"$(dirname "$0")/wine-song-font.sh" "$wine"

"$wine" "$setup" /S || fail "the installer failed ($?)"
"$wineserver" -w
dir="$prefix/drive_c/Program Files/Hengdubao"
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/衡度宝.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\hengdubao'
for file in hengdubao.exe hengdubao-convert.exe Qt6Widgets.dll platforms/qwindows.dll \
            translations/qtbase_zh_CN.qm uninstall.exe; do
  [ -f "$dir/$file" ] || fail "not installed: $file"
done
[ -f "$shortcut" ] || fail "no Start-menu entry"
"$wine" reg query "$key" /v UninstallString 2>/dev/null | grep -q 'uninstall.exe' ||
  fail "not among the installed programs"

# Started from its install folder only, the program finds everything it needs there; its
# window shows, and a close message (as from the close button) ends it with status 0.
"$wine" 'C:\Program Files\Hengdubao\hengdubao.exe' &
program=$!
shown=no
for _ in $(seq 60); do
  sleep 1
  kill -0 $program 2>/dev/null || fail "the installed program ended by itself"
  if xdotool search --onlyvisible --name '^衡度宝' >/dev/null 2>&1; then
    shown=yes
    break
  fi
done
[ $shown = yes ] || fail "the installed program showed no window within a minute"
"$wine" taskkill /im hengdubao.exe >/dev/null || fail "taskkill found no hengdubao.exe"
for _ in $(seq 30); do
  kill -0 $program 2>/dev/null || break
  sleep 1
done
kill -0 $program 2>/dev/null && fail "the installed program did not close when asked"
status=0
wait $program || status=$?
[ $status = 0 ] || fail "the installed program exited with status $status"

# Started by hand, under a display language that Wine takes from LC_ALL: the window's title is
# the caption of the language chosen, and Modern UI has unpacked the finish page's picture
# into the installer's plug-in folder. Closing the window cancels without asking.
dialog_title() {
  for _ in $(seq 60); do
    sleep 1
    # A name search misses Wine's Chinese titles; getwindowname reads them whole.
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      title=$(xdotool getwindowname "$window" 2>/dev/null) || continue
      case $title in 衡度宝*) echo "${title% }"; return ;; esac
    done
  done
}
check_language() { # PROGRAM IMAGE_NAME LOCALE TITLE [PICTURE]
  LANG=$3 LC_ALL=$3 "$wine" "$1" &
  title=$(dialog_title)
  [ -n "$title" ] || fail "$1 under $3 showed no window within a minute"
  [ "$title" = "$4" ] || fail "$1 under $3 is titled '$title', not '$4'"
  if [ -n "${5:-}" ]; then
    unpacked=$(ls -t "$prefix"/drive_c/users/*/Temp/ns*.tmp/modern-wizard.bmp 2>/dev/null | head -1)
    [ -n "$unpacked" ] || fail "$1 unpacked no finish-page picture"
    cmp -s "$unpacked" "$5" || fail "$1 has another finish-page picture than $(basename "$5")"
  fi
  "$wine" taskkill /im "$2" >/dev/null 2>&1 || fail "$1 under $3: taskkill found no $2"
  "$wineserver" -w
}
check_language "$setup" "$(basename "$setup")" de_DE.UTF-8 "衡度宝 Setup" "$picture"
check_language "$setup" "$(basename "$setup")" zh_CN.UTF-8 "衡度宝 安装" "$picture"
check_language "$setup" "$(basename "$setup")" zh_TW.UTF-8 "衡度宝 安装"
# The uninstaller runs from a copy of itself, Un.exe, in the temporary folder.
uninstaller='C:\Program Files\Hengdubao\uninstall.exe'
check_language "$uninstaller" Un.exe en_US.UTF-8 "衡度宝 Uninstall"
check_language "$uninstaller" Un.exe zh_CN.UTF-8 "衡度宝 卸载"

"$wine" "$uninstaller" /S || fail "the uninstaller failed"
"$wineserver" -w # the uninstaller finishes from a copy of itself
[ ! -e "$dir" ] || fail "left behind: $(cd "$dir" && find . -type f | head -5)"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left"
! "$wine" reg query "$key" >/dev/null 2>&1 || fail "still among the installed programs"
"$wineserver" -k 2>/dev/null || true
rm -rf "$prefix"
echo "installed, started, closed and uninstalled; English and Chinese dialogs; our finish-page picture"
