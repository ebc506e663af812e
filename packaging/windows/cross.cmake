# Cross-built for Windows on Linux: tests start the Windows programs through Wine (the runner
# is written by packaging/windows/CMakeLists.txt), and the benchmarks, which time Linux processes, stay out.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
set(HENGDUBAO_BUILD_BENCH OFF CACHE BOOL "Build the benchmarks" FORCE)
