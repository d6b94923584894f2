# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Writes the Windows installer of one version, signed when sign.cmake is given a certificate:
#   cmake -DVERSION=1.0.0 -DEXE=sector-drill.exe -DICON=sector-drill-icon.exe -DWXS=... \
#         -DOUT=sector-drill-1.0.0.msi -DWIXL=wixl -DMSIBUILD=msibuild [-DSIGN_...] -P make_msi.cmake
# EXE is the program as it goes into Program Files (signed before it comes here).
include("${CMAKE_CURRENT_LIST_DIR}/sign.cmake")

foreach(variable VERSION EXE ICON WXS OUT WIXL MSIBUILD)
  if(NOT ${variable})
    message(FATAL_ERROR "make_msi.cmake: ${variable} is not given")
  endif()
endforeach()

# wixl finds the files a source names beside that source, so all three go into one folder.
set(stage "${OUT}.stage")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}")
file(COPY_FILE "${WXS}" "${stage}/sector-drill.wxs")
file(COPY_FILE "${EXE}" "${stage}/sector-drill.exe")
file(COPY_FILE "${ICON}" "${stage}/sector-drill-icon.exe")

# The database's strings are Japanese. wixl writes them in the code page of the language that
# WINDOWS_LANGUAGE names and marks the database neutral; msibuild then marks it Shift JIS, the
# code page its strings are in, which Windows Installer reads whatever the PC's language.
set(ENV{WINDOWS_LANGUAGE} ja)
set(unsigned "${stage}/unsigned.msi")
execute_process(COMMAND "${WIXL}" -a x64 -D "Version=${VERSION}" -o "${unsigned}" sector-drill.wxs
  WORKING_DIRECTORY "${stage}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "wixl failed on ${WXS}")
endif()
file(WRITE "${stage}/_ForceCodepage.idt" "\r\n\r\n932\t_ForceCodepage\r\n")
execute_process(COMMAND "${MSIBUILD}" "${unsigned}" -i "${stage}/_ForceCodepage.idt"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "msibuild could not set the code page of ${unsigned}")
endif()

sector_drill_sign("${unsigned}" "${OUT}" "割合を当てよう！ ${VERSION}")
file(REMOVE_RECURSE "${stage}")
