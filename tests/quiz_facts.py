# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""The quiz's numbers, as the build writes them from quiz/form1.h into quiz-facts.json, whose path
ctest gives in SECTOR_DRILL_QUIZ_FACTS: the question whose right answer ends the run, and the last
of the questions that give the denominator."""

import json
import os

with open(os.environ["SECTOR_DRILL_QUIZ_FACTS"], encoding="utf-8") as facts:
    _facts = json.load(facts)
LAST_QUESTION = _facts["lastQuestion"]
DENOMINATOR_GIVEN_UP_TO = _facts["denominatorGivenUpTo"]
