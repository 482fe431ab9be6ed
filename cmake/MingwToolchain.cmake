# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers (package
# g++-mingw-w64-x86-64-posix). The posix flavour is used because its thread model gives
# std::thread and std::mutex, which Qt 6 and the game's C++20 code need.
# Used by scripts/windows-qt to build the static Qt, and later by the game's Windows build
# through that Qt's qt-cmake, which loads this file after its own toolchain file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SPLATTO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SPLATTO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SPLATTO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${SPLATTO_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${SPLATTO_MINGW_TRIPLET}-ar CACHE FILEPATH "Archiver for Windows objects")
set(CMAKE_RANLIB ${SPLATTO_MINGW_TRIPLET}-ranlib CACHE FILEPATH "Index builder for Windows archives")

# Headers, libraries and CMake packages come from the MinGW tree only, never from the Linux
# system, so no Linux library is picked up by accident; build tools are the host's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${SPLATTO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
