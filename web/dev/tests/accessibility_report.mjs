// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Holds the accessibility report to the tests: in every table of docs/accessibility.md with a
// "Shown by" column, each row names the ctest tests that show it, in backquotes (a name as ctest
// gives it: letters, digits, _ . and -; a path or a setting in backquotes is not one), each of
// which one of the build trees given holds, or a manual check with its date (2027-01-01); a row
// whose result is "Not applicable" may say why in its other cells instead. A row that names a
// test no tree has, or neither a test nor a dated check, fails. With --section, only the tables
// under that heading (## …), as one tree holds that front-end's tests.
//
//   node web/dev/tests/accessibility_report.mjs docs/accessibility.md build build-web build-asan \
//     build-win
//   node web/dev/tests/accessibility_report.mjs docs/accessibility.md build-web --section 'The page'

import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';

const args = process.argv.slice(2);
const at = args.indexOf('--section');
const section = at >= 0 ? args.splice(at, 2)[1] : null;
const [report, ...trees] = args;
if (!report || trees.length === 0) {
  console.error('usage: accessibility_report.mjs REPORT TREE... [--section HEADING]');
  process.exit(2);
}

// Every test of the trees, by name, as ctest lists them (a GoogleTest case as Suite.Case).
const tests = new Set();
for (const tree of trees) {
  if (!existsSync(tree)) {
    console.error(`no build tree ${tree}: build it before checking the report`);
    process.exit(1);
  }
  const listed = JSON.parse(
    execFileSync('ctest', ['--show-only=json-v1', '--test-dir', tree], {
      encoding: 'utf8',
      maxBuffer: 64 << 20,
    })
  );
  for (const test of listed.tests) tests.add(test.name);
}

const cells = (line) =>
  line
    .trim()
    .replace(/^\||\|$/g, '')
    .split('|')
    .map((cell) => cell.trim());

const faults = [];
let heading = '';
let column = -1;
let result = -1;
let rows = 0;
const lines = readFileSync(report, 'utf8').split('\n');
for (let i = 0; i < lines.length; ++i) {
  const line = lines[i];
  if (line.startsWith('## ')) heading = line.slice(3).trim();
  if (!line.startsWith('|')) {
    column = -1;
    continue;
  }
  if (section !== null && heading !== section) continue;
  // A table's head: its "Shown by" column, if it has one, and the line of dashes under it.
  if (column < 0 && /^\|[\s|:-]+\|$/.test(lines[i + 1] ?? '')) {
    column = cells(line).indexOf('Shown by');
    result = cells(line).indexOf('Result');
    ++i;
    continue;
  }
  if (column < 0) continue;
  const row = cells(line);
  const shown = row[column] ?? '';
  const names = [...shown.matchAll(/`([A-Za-z0-9_.-]+)`/g)].map((match) => match[1]);
  const manual = /manual check[^|]*\b\d{4}-\d{2}-\d{2}\b/i.test(shown);
  const inapplicable = /^not applicable/i.test(row[result] ?? '');
  ++rows;
  if (names.length === 0 && !manual && !inapplicable) {
    faults.push(`${report}:${i + 1}: "${row[0]}" names no test and no dated manual check`);
  }
  for (const name of names) {
    if (!tests.has(name))
      faults.push(`${report}:${i + 1}: "${row[0]}" names ${name}, which no tree has`);
  }
}

if (rows === 0)
  faults.push(`${report}: no row with a "Shown by" column${section ? ` under ${section}` : ''}`);
for (const fault of faults) console.error(fault);
console.log(`${rows} rows checked against ${tests.size} tests of ${trees.join(', ')}`);
process.exit(faults.length ? 1 : 0);
