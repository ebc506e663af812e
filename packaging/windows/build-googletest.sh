#!/bin/sh
# Cross-builds GoogleTest from Debian's /usr/src/googletest into PREFIX, as static libraries.
# Usage: build-googletest.sh CACHE_DIR PREFIX TOOLCHAIN_FILE JOBS
set -eu
cache=$1 prefix=$2 toolchain=$3 jobs=$4
[ -f "$prefix/lib/cmake/GTest/GTestConfig.cmake" ] && exit 0

build=$cache/googletest-build
rm -rf "$build"
cmake -S /usr/src/googletest -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
  -DBUILD_GMOCK=OFF
cmake --build "$build" --parallel "$jobs"
cmake --install "$build"
rm -rf "$build"
