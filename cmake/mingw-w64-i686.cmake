# Cross build for 32-bit Windows with Debian's MinGW-w64 compilers
# (package g++-mingw-w64-i686):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
#   cmake --build build-windows
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(TAPELIST_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${TAPELIST_MINGW_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${TAPELIST_MINGW_PREFIX}-g++)
set(CMAKE_RC_COMPILER ${TAPELIST_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TAPELIST_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The test suite and the benchmarks need the host's libraries; the Windows
# programs are tested under Wine by the host build instead.
set(TAPELIST_BUILD_TESTS OFF CACHE BOOL "Build the test suite")
set(TAPELIST_BUILD_BENCHMARKS OFF CACHE BOOL "Build the benchmarks (needs Google Benchmark)")
