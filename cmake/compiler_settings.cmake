# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The one place the compilers are set up for every C++ target of the project: the program, the
# tests, the benchmarks and the fuzz targets alike, in each of the four toolchains (g++, clang,
# em++, mingw-w64's g++). Included once from the top CMakeLists.txt, after what is built from
# other projects' sources (GoogleTest in the Windows tree), which keeps its own flags.
#
# Warnings are errors where CMAKE_COMPILE_WARNING_AS_ERROR is on: the presets ./test.sh and CI
# use set it. A user building with another compiler (./run.sh, or cmake by hand) gets the
# warnings and a program.

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(
    -Wall
    -Wextra
    -Wpedantic
    -Wshadow
    -Wconversion
    -Wsign-conversion)
elseif(MSVC)
  add_compile_options(/W4 /permissive-)
endif()
