# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The quiz's numbers that the tests written in other languages need (the shell, Python and
# JavaScript tests that play a run to its end), read from quiz/form1.h, where they are defined
# once, and written into quiz-facts.json at the top of the build tree, which those tests read
# (tests/quiz_facts.py, web/dev/tests/quiz_facts.mjs, win32/tests/x_test.py --facts).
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
unset(header)
unset(text)
unset(pair)
unset(variable)
unset(constant)
