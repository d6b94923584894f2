// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Prints every file the page loads, raw and after gzip -9, and their total; with --budget BYTES
// fails when the gzip total is above it. The files are those the service worker lists, and the
// worker itself.
//
//   node web/dev/tools/size_report.mjs SITE [--budget BYTES]

import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { siteFiles } from './site_files.mjs';

const [site, flag, limit] = process.argv.slice(2);
if (!site || (flag && (flag !== '--budget' || !(Number(limit) > 0)))) {
  console.error('usage: size_report.mjs SITE [--budget BYTES]');
  process.exit(2);
}

const files = ['sw.js', ...(await siteFiles(site))];

const rows = [];
for (const file of files) {
  const body = await readFile(path.join(site, file));
  rows.push([file, body.length, gzipSync(body, { level: 9 }).length]);
}
rows.sort((a, b) => b[2] - a[2]);
const total = rows.reduce((sum, [, raw, gzip]) => [sum[0] + raw, sum[1] + gzip], [0, 0]);

const width = Math.max(...files.map((f) => f.length), 5);
const line = (name, raw, gzip) =>
  `${name.padEnd(width)}  ${String(raw).padStart(9)}  ${String(gzip).padStart(9)}`;
console.log(line('file', 'raw B', 'gzip B'));
for (const [file, raw, gzip] of rows) console.log(line(file, raw, gzip));
console.log(line('total', total[0], total[1]));

if (flag) {
  const budget = Number(limit);
  console.log(
    `budget ${budget} B after gzip: ${total[1] <= budget ? 'kept' : 'EXCEEDED'} (${((100 * total[1]) / budget).toFixed(1)} %)`
  );
  if (total[1] > budget) process.exit(1);
}
