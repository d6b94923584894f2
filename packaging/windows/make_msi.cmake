# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Writes the Windows installer of one version, signed when sign.cmake is given a certificate:
#   cmake -DVERSION=1.0.0 -DEXE=sector-drill.exe -DICON=sector-drill-icon.exe -DWXS=... \
#         -DOUT=sector-drill-1.0.0.msi -DWIXL=wixl -DMSIBUILD=msibuild [-DSIGN_...] -P make_msi.cmake
# EXE is the program as it goes into Program Files (signed before it comes here).
# The same inputs give the same installer, byte for byte: the ProductCode is derived from the
# version, so that two builds of one version are one product to Windows Installer and can never
# be installed side by side; the package code from the installer's content; every time in it,
# the summary's and the cabinet's, is SOURCE_DATE_EPOCH (the build's time where it is not set).
include("${CMAKE_CURRENT_LIST_DIR}/sign.cmake")

foreach(variable VERSION EXE ICON WXS OUT WIXL MSIBUILD)
  if(NOT ${variable})
    message(FATAL_ERROR "make_msi.cmake: ${variable} is not given")
  endif()
endforeach()
if(NOT PYTHON)
  find_program(PYTHON python3 REQUIRED)
endif()
# SOURCE_DATE_EPOCH where it is set: string(TIMESTAMP) reads it before the clock.
string(TIMESTAMP epoch "%s" UTC)

# The UpgradeCode, named once in the source, is the namespace of the codes derived here.
file(READ "${WXS}" wxs_text)
if(NOT wxs_text MATCHES "UpgradeCode=\"([0-9A-Fa-f-]+)\"")
  message(FATAL_ERROR "make_msi.cmake: no UpgradeCode in ${WXS}")
endif()
set(upgrade_code "${CMAKE_MATCH_1}")
if(NOT wxs_text MATCHES "<Product [^>]*Language=\"([0-9]+)\"")
  message(FATAL_ERROR "make_msi.cmake: no product Language in ${WXS}")
endif()
set(language "${CMAKE_MATCH_1}")
string(UUID product_code NAMESPACE "${upgrade_code}" NAME "ProductCode ${VERSION}" TYPE SHA1 UPPER)

# The program's file version, as its version resource gives it (VS_FIXEDFILEINFO, after its
# signature 0xFEEF04BD), for the File table: without it Windows Installer takes the program for
# an unversioned file on a repair or an upgrade.
file(READ "${EXE}" exe_hex HEX)
set(at 0)
set(file_version)
while(NOT file_version)
  string(SUBSTRING "${exe_hex}" ${at} -1 rest)
  string(FIND "${rest}" "bd04effe" found)
  if(found LESS 0)
    message(FATAL_ERROR "make_msi.cmake: ${EXE} has no version resource")
  endif()
  math(EXPR at "${at} + ${found}")
  math(EXPR odd "${at} % 2")
  if(odd)
    math(EXPR at "${at} + 1")
    continue()
  endif()
  # dwFileVersionMS and dwFileVersionLS, little-endian, 8 and 16 hex digits on.
  set(parts)
  foreach(offset 20 16 28 24)
    math(EXPR start "${at} + ${offset}")
    string(SUBSTRING "${exe_hex}" ${start} 4 word)
    string(SUBSTRING "${word}" 0 2 low)
    string(SUBSTRING "${word}" 2 2 high)
    math(EXPR part "0x${high}${low}")
    list(APPEND parts ${part})
  endforeach()
  list(JOIN parts "." file_version)
endwhile()

# wixl finds the files a source names beside that source, so all three go into one folder.
set(stage "${OUT}.stage")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}")
file(COPY_FILE "${WXS}" "${stage}/sector-drill.wxs")
file(COPY_FILE "${EXE}" "${stage}/sector-drill.exe")
file(COPY_FILE "${ICON}" "${stage}/sector-drill-icon.exe")
# The cabinet keeps each file's time, which a copy takes from the clock.
execute_process(COMMAND touch -d "@${epoch}" "${stage}/sector-drill.exe" "${stage}/sector-drill-icon.exe"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_msi.cmake: could not set the staged files' times")
endif()

# The database's strings are Japanese. wixl writes them in the code page of the language that
# WINDOWS_LANGUAGE names and marks the database neutral; msibuild then marks it Shift JIS, the
# code page its strings are in, which Windows Installer reads whatever the PC's language.
set(ENV{WINDOWS_LANGUAGE} ja)
set(unsigned "${stage}/unsigned.msi")
execute_process(COMMAND "${WIXL}" -a x64 -D "Version=${VERSION}" -D "ProductCode=${product_code}"
          -o "${unsigned}" sector-drill.wxs
  WORKING_DIRECTORY "${stage}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "wixl failed on ${WXS}")
endif()
file(WRITE "${stage}/_ForceCodepage.idt" "\r\n\r\n932\t_ForceCodepage\r\n")
execute_process(COMMAND "${MSIBUILD}" "${unsigned}" -i "${stage}/_ForceCodepage.idt"
  -q "UPDATE `File` SET `Version` = '${file_version}', `Language` = '${language}' WHERE `File` = 'sector_drill.exe'"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "msibuild could not set the code page and the program's version in ${unsigned}")
endif()
execute_process(COMMAND "${PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/pin_summary.py" "${unsigned}" "${epoch}"
  "${upgrade_code}" "${language}" RESULT_VARIABLE result OUTPUT_VARIABLE package_code OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "pin_summary.py could not pin the summary information of ${unsigned}")
endif()
message(STATUS "ProductCode {${product_code}}, package code ${package_code}, file version ${file_version}")

sector_drill_sign("${unsigned}" "${OUT}" "割合を当てよう！ ${VERSION}")
file(REMOVE_RECURSE "${stage}")
