# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The quiz's numbers that the tests written in other languages need (the shell, Python and
# JavaScript tests that play a run to its end), read from quiz/form1.h, where they are defined
# once: as CMake variables for the tests' arguments and environment, and as
# quiz-facts.json at the top of the build tree.
#   SECTOR_DRILL_LAST_QUESTION             the question whose right answer ends the run (100)
#   SECTOR_DRILL_DENOMINATOR_GIVEN_UP_TO   the questions up to it give the denominator (10)
set(header ${PROJECT_SOURCE_DIR}/quiz/form1.h)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
file(READ ${header} text)
foreach(pair "LAST_QUESTION;kLastQuestion" "DENOMINATOR_GIVEN_UP_TO;kDenominatorGivenUpTo")
  list(GET pair 0 variable)
  list(GET pair 1 constant)
  if(NOT text MATCHES "constexpr std::int16_t ${constant} = ([0-9]+);")
    message(FATAL_ERROR "quiz/form1.h defines no ${constant}")
  endif()
  set(SECTOR_DRILL_${variable} ${CMAKE_MATCH_1})
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/quiz-facts.json CONTENT [[
{
  "lastQuestion": @SECTOR_DRILL_LAST_QUESTION@,
  "denominatorGivenUpTo": @SECTOR_DRILL_DENOMINATOR_GIVEN_UP_TO@
}
]] @ONLY)
# What a test's ENVIRONMENT property takes, for the tests that read them from there.
set(SECTOR_DRILL_QUIZ_FACTS_ENV
  SECTOR_DRILL_LAST_QUESTION=${SECTOR_DRILL_LAST_QUESTION}
  SECTOR_DRILL_DENOMINATOR_GIVEN_UP_TO=${SECTOR_DRILL_DENOMINATOR_GIVEN_UP_TO})
unset(header)
unset(text)
unset(pair)
unset(variable)
unset(constant)
