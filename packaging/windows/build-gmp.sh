#!/bin/sh
# Cross-builds GMP with its C++ interface from Debian's gmp source package into PREFIX, as
# static libraries: the reference tests' exact arithmetic. The source package lacks the doc/
# folder that its configure script and top Makefile still name, so both forget it first.
# Usage: build-gmp.sh CACHE_DIR PREFIX JOBS
set -eu
cache=$1 prefix=$2 jobs=$3
[ -f "$prefix/lib/libgmpxx.a" ] && exit 0

src=$cache/src
mkdir -p "$src"
if [ ! -d "$src/gmp" ]; then
  (cd "$src" && rm -rf gmp-* gmp_* && apt-get source -qq gmp)
  mv "$src"/gmp-*/ "$src/gmp"
  sed -i -e 's| doc/Makefile||' -e '/"doc\/Makefile")/d' "$src/gmp/configure"
  sed -i 's|^\(SUBDIRS = .*\) doc$|\1|' "$src/gmp/Makefile.in"
fi

build=$cache/gmp-build
rm -rf "$build"
mkdir -p "$build"
cd "$build"
"$src/gmp/configure" --host=x86_64-w64-mingw32 --prefix="$prefix" \
  --enable-cxx --enable-static --disable-shared \
  CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix
make -j"$jobs"
make install
cd "$cache"
rm -rf "$build" "$src"/gmp*
