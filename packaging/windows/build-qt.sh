#!/bin/sh
# Cross-builds Debian's own qtbase source for x86_64-w64-mingw32 into PREFIX, once: only what
# the program and its tests need (Core, Gui, Widgets, Test; the windows and offscreen platform
# plugins), shared, with the bundled zlib, libpng, freetype, harfbuzz and pcre2. The host's Qt
# tools (moc, rcc, uic) do the code generation. The sources and the build folder go once Qt is
# installed.
# Usage: build-qt.sh CACHE_DIR PREFIX TOOLCHAIN_FILE JOBS
set -eu
cache=$1 prefix=$2 toolchain=$3 jobs=$4
[ -f "$prefix/.complete" ] && exit 0

src=$cache/src
mkdir -p "$src"
if [ ! -d "$src/qt6-base" ]; then
  (cd "$src" && rm -rf qt6-base-* qt6-base_* && apt-get source -qq qt6-base)
  mv "$src"/qt6-base-*/ "$src/qt6-base"
fi

# The toolchain file is kept beside Qt: Qt's CMake packages remember where it was.
mkdir -p "$prefix"
cp "$toolchain" "$prefix/mingw-toolchain.cmake"

build=$cache/qt-build
rm -rf "$build"
cmake -S "$src/qt6-base" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_jpeg=OFF \
  -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_gui=ON \
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF \
  -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF \
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_icu=OFF \
  -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON -DFEATURE_png=ON \
  -DFEATURE_sql_sqlite=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
cmake --build "$build" --parallel "$jobs"
cmake --install "$build"
# The notices of Qt and of the libraries bundled into it, to ship beside its DLLs.
mkdir -p "$prefix/share/doc/qt6-base"
cp "$src/qt6-base/debian/copyright" "$prefix/share/doc/qt6-base/copyright"
touch "$prefix/.complete"
rm -rf "$build" "$src"/qt6-base*
