# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for 64-bit Windows with Debian's mingw-w64 (GCC, posix threads):
#     cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The programs are linked statically, so they run without the compiler's DLLs. When wine64
# is there, CMake runs the built programs through it (test discovery, ctest).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(WEM_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${WEM_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WEM_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${WEM_MINGW_TRIPLET}-windres)

# Libraries and headers come from the mingw sysroot and the prefixes of CMAKE_PREFIX_PATH
# (libraries built for Windows, such as GoogleTest), programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${WEM_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ZLIB_USE_STATIC_LIBS ON)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(WEM_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(WEM_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${WEM_WINE64})
endif()
