// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The quiz's numbers that a test plays to, as the build writes them from the quiz's own
// constants into quiz-facts.json at the top of its tree: the file SECTOR_DRILL_QUIZ_FACTS names,
// else the one of the tree that built SECTOR_DRILL_SITE (build-web/web/site).

import { readFileSync } from 'node:fs';
import path from 'node:path';

function factsFile() {
  if (process.env.SECTOR_DRILL_QUIZ_FACTS) return process.env.SECTOR_DRILL_QUIZ_FACTS;
  if (!process.env.SECTOR_DRILL_SITE) {
    throw new Error(
      'SECTOR_DRILL_QUIZ_FACTS or SECTOR_DRILL_SITE names the build: run these tests with ctest'
    );
  }
  return path.join(process.env.SECTOR_DRILL_SITE, '..', '..', 'quiz-facts.json');
}

const facts = JSON.parse(readFileSync(factsFile(), 'utf8'));

// The question whose right answer ends the run.
export const LAST_QUESTION = facts.lastQuestion;
// The questions up to this one give the denominator; from the next on either box may be given.
export const DENOMINATOR_GIVEN_UP_TO = facts.denominatorGivenUpTo;

if (!(Number.isInteger(LAST_QUESTION) && Number.isInteger(DENOMINATOR_GIVEN_UP_TO))) {
  throw new Error(`${factsFile()} gives no lastQuestion and denominatorGivenUpTo`);
}
