# Cross-compiling for Linux on ARM64 with Debian's g++-aarch64-linux-gnu against Debian's
# multiarch arm64 packages (qt6-base-dev:arm64 and the rest, installed beside the amd64 ones).
# The host's Qt tools (moc, rcc, uic) serve the build; tests run under qemu-aarch64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})
# Multiarch keeps arm64 libraries under /usr/lib/aarch64-linux-gnu of the host's own root, and
# the cross compiler's C library under /usr/aarch64-linux-gnu.
set(CMAKE_FIND_ROOT_PATH /usr/${triple} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_PREFIX_PATH /usr/lib/${triple}/cmake)
# Programs run on the multiarch root's own dynamic loader and C library (libc6:arm64). The
# cross compiler's copy under /usr/${triple} may be another build of glibc: its loader with the
# multiarch libc.so.6 disagrees on glibc's private data and hangs in the first pthread_create.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
