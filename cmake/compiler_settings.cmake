# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The one place the compilers are set up for every C++ target of the project: the program, the
# tests, the benchmarks and the fuzz targets alike, in each of the four toolchains (g++, clang,
# em++, mingw-w64's g++). Included once from the top CMakeLists.txt, before any target; what is
# built from another project's sources (GoogleTest in the Windows tree) has these cleared where
# it is added, and keeps its own flags.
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

# Reproducible builds: the same sources give the same bytes in any folder. No path of the source
# or build tree reaches an object, its debug information or a __FILE__; the tree's own folder is
# written ".", the build tree's mapped last so that it wins where it lies inside the source.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(
    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
    "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
endif()
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # A PE header's time stamp of 0, and so a checksum that depends on the code alone: Windows
  # reads neither to load a program.
  add_link_options(-Wl,--no-insert-timestamp)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # The GNU build ID, a hash of the linked file, which with no path in the file is the same
  # from build to build; Debian's tools find the detached debug information by it.
  add_link_options(-Wl,--build-id=sha1)
endif()
