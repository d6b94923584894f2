# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Authenticode signing with osslsigncode, of the program and of the installer.
# Included, it defines sector_drill_sign(IN OUT NAME); run as a script, it signs IN into OUT:
#   cmake -DIN=... -DOUT=... [-DSIGN_...=...] -P sign.cmake
# SIGN_CERT is a PEM certificate (with the chain to the authority after it, if any) and SIGN_KEY
# its private key; or SIGN_CERT is a PKCS#12 file (.pfx, .p12) holding both, as a school's
# certificate authority hands them out. A key or PKCS#12 file with a password is opened with the
# password read from SIGN_PASSWORD_FILE, so the password is on no command line and in no cache.
# SIGN_TIMESTAMP names an RFC 3161 time-stamping server; without one the signature is valid only
# as long as the certificate. Without SIGN_CERT, OUT is a plain copy of IN and the build says so.

function(sector_drill_sign in out name)
  get_filename_component(file "${out}" NAME)
  if(NOT SIGN_CERT)
    file(COPY_FILE "${in}" "${out}")
    message(STATUS "${file} is NOT signed: no certificate was given "
      "(SECTOR_DRILL_SIGN_CERT and SECTOR_DRILL_SIGN_KEY, see packaging/windows/CMakeLists.txt)")
    return()
  endif()
  if(NOT SIGN_OSSLSIGNCODE)
    message(FATAL_ERROR "Signing needs osslsigncode: apt-get install osslsigncode")
  endif()
  if(SIGN_CERT MATCHES "\\.(pfx|p12|PFX|P12)$")
    set(credentials -pkcs12 "${SIGN_CERT}")
  elseif(SIGN_KEY)
    set(credentials -certs "${SIGN_CERT}" -key "${SIGN_KEY}")
  else()
    message(FATAL_ERROR "SECTOR_DRILL_SIGN_CERT is a PEM certificate, and "
      "SECTOR_DRILL_SIGN_KEY does not name its key")
  endif()
  if(SIGN_PASSWORD_FILE)
    list(APPEND credentials -readpass "${SIGN_PASSWORD_FILE}")
  endif()
  set(timestamp)
  if(SIGN_TIMESTAMP)
    set(timestamp -ts "${SIGN_TIMESTAMP}")
  endif()
  # osslsigncode will not write over a file.
  file(REMOVE "${out}")
  execute_process(
    COMMAND "${SIGN_OSSLSIGNCODE}" sign ${credentials} -h sha256 -n "${name}" ${timestamp}
            -in "${in}" -out "${out}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    file(REMOVE "${out}")
    message(FATAL_ERROR "Signing ${file} failed:\n${output}")
  endif()
  if(SIGN_TIMESTAMP)
    message(STATUS "${file} is signed with ${SIGN_CERT}, time-stamped by ${SIGN_TIMESTAMP}")
  else()
    message(STATUS "${file} is signed with ${SIGN_CERT}, without a time stamp")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  sector_drill_sign("${IN}" "${OUT}" "${NAME}")
endif()
