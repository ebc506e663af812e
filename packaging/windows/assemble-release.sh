#!/bin/sh
# Assembles the Windows release from a finished build: the folder that the zip holds and the
# installer installs (the program, the console converter, the Qt and MinGW runtime DLLs the
# program loads, Qt's platform and style plugins, Qt's translations, and the licence texts those
# libraries ask to travel with them), then the zip and the NSIS installer. Fails when a DLL that
# one of the shipped files imports from Qt's or MinGW's folders is missing from the folder.
# Usage: assemble-release.sh OUT_DIR VERSION EXE QT_PREFIX GCC_RUNTIME_DIR PTHREAD_DIR
#                            QT_COPYRIGHT INSTALLER_SCRIPT ICON PICTURE CONVERT_EXE
set -eu
out=$1 version=$2 exe=$3 qt=$4 gccdir=$5 pthreaddir=$6 qtcopyright=$7 nsi=$8 icon=$9 picture=${10}
convert=${11}
name=hengdubao-$version-win64
stage=$out/$name
strip=x86_64-w64-mingw32-strip
objdump=x86_64-w64-mingw32-objdump

rm -rf "$stage" "$out/$name.zip" "$out/hengdubao-$version-setup.exe"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"
cp "$exe" "$stage/hengdubao.exe"
cp "$convert" "$stage/hengdubao-convert.exe"
for dll in Qt6Core Qt6Gui Qt6Widgets; do cp "$qt/bin/$dll.dll" "$stage/"; done
cp "$gccdir/libstdc++-6.dll" "$gccdir/libgcc_s_seh-1.dll" "$pthreaddir/libwinpthread-1.dll" \
  "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp /usr/share/qt6/translations/qtbase_*.qm "$stage/translations/"
find "$stage" -name '*.exe' -o -name '*.dll' | while read -r binary; do
  "$strip" --strip-unneeded "$binary"
done

# Qt (LGPL-3, which builds on GPL-3) with the notices of the libraries bundled into it, its
# translations, and the GCC runtime (GPL-3 with the runtime exception) and winpthreads.
cp "$qtcopyright" "$stage/qt6-base-copyright.txt"
cp /usr/share/common-licenses/LGPL-3 "$stage/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/GPL-3.txt"
cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$stage/gcc-runtime-copyright.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/mingw-w64-copyright.txt"
cp /usr/share/doc/qt6-translations-l10n/copyright "$stage/translations/qt6-translations-copyright.txt"

missing=$(find "$stage" -name '*.exe' -o -name '*.dll' | while read -r binary; do
  "$objdump" -p "$binary" | sed -n 's/^\tDLL Name: //p'
done | sort -u | while read -r dll; do
  for dir in "$qt/bin" "$gccdir" "$pthreaddir"; do
    if [ -f "$dir/$dll" ] && [ ! -f "$stage/$dll" ]; then echo "$dll"; fi
  done
done)
if [ -n "$missing" ]; then
  echo "assemble-release: the release lacks" $missing >&2
  exit 1
fi

(cd "$out" && zip -q -r -9 -X "$name.zip" "$name")

# The installer's file list: what it installs and what its uninstaller removes again.
(cd "$stage" && find . -type d ! -name . | sed 's|^\./||' | sort) > "$out/installer-dirs.txt"
(cd "$stage" && find . -type f | sed 's|^\./||' | sort) > "$out/installer-files.txt"
{
  while read -r dir; do printf 'CreateDirectory "$INSTDIR\\%s"\n' "$(echo "$dir" | tr / '\\')"; done \
    < "$out/installer-dirs.txt"
  while read -r file; do
    printf 'File "/oname=%s" "%s"\n' "$(echo "$file" | tr / '\\')" "$stage/$file"
  done < "$out/installer-files.txt"
} > "$out/install-files.nsh"
{
  while read -r file; do printf 'Delete "$INSTDIR\\%s"\n' "$(echo "$file" | tr / '\\')"; done \
    < "$out/installer-files.txt"
  sort -r "$out/installer-dirs.txt" | while read -r dir; do
    printf 'RMDir "$INSTDIR\\%s"\n' "$(echo "$dir" | tr / '\\')"
  done
} > "$out/uninstall-files.nsh"
size=$(du -sk "$stage" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DFILES_DIR="$out" -DICON="$icon" \
  -DPICTURE="$picture" -DSIZE_KB="$size" -DOUTFILE="$out/hengdubao-$version-setup.exe" "$nsi"
rm -f "$out/installer-dirs.txt" "$out/installer-files.txt" "$out/install-files.nsh" \
  "$out/uninstall-files.nsh"
ls -l "$out/$name.zip" "$out/hengdubao-$version-setup.exe"
