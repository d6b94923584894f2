# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# For a second build of a release: takes the release's signed program as the program to hand
# out, once it proves to be the program linked here with a signature added, so that the
# installer built around it can be compared with the release's, byte for byte, but for the
# installer's own signature (packaging/release/compare.sh). Anything else stops the build.
#   cmake -DLINKED=linked.exe -DSIGNED=release.exe -DOUT=sector-drill.exe -DOSSLSIGNCODE=... -P take_signed.cmake
foreach(variable LINKED SIGNED OUT OSSLSIGNCODE)
  if(NOT ${variable})
    message(FATAL_ERROR "take_signed.cmake: ${variable} is not given")
  endif()
endforeach()
set(stripped "${OUT}.stripped")
file(REMOVE "${stripped}")
execute_process(COMMAND "${OSSLSIGNCODE}" remove-signature -in "${SIGNED}" -out "${stripped}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SIGNED} has no signature to remove:\n${output}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${stripped}" "${LINKED}" RESULT_VARIABLE differs)
file(REMOVE "${stripped}")
if(differs)
  message(FATAL_ERROR "${SIGNED}, its signature removed, is not the program built here (${LINKED})")
endif()
file(COPY_FILE "${SIGNED}" "${OUT}")
message(STATUS "The program to hand out is ${SIGNED}: the program built here, and its signature")
