// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Lighthouse's performance audit of the page, in the system's Chromium, on its mobile and its
// desktop preset: the score and the paint metrics, medians of a few runs (Lighthouse simulates
// the mobile network and CPU from what it observed, so single runs move).
//
//   node web/dev/bench/lighthouse.mjs SITE [RUNS]

import { lighthouse } from '../tests/browser.mjs';
import { serve } from '../tools/serve.mjs';

const [site, runs = '3'] = process.argv.slice(2);
if (!site) {
  console.error('usage: lighthouse.mjs SITE [RUNS]');
  process.exit(2);
}
const server = await serve(site);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const METRICS = [
  ['first-contentful-paint', 'FCP'],
  ['largest-contentful-paint', 'LCP'],
  ['total-blocking-time', 'TBT'],
  ['speed-index', 'SI'],
];

console.log(`Lighthouse performance, median of ${runs} runs`);
for (const preset of ['mobile', 'desktop']) {
  const reports = [];
  for (let i = 0; i < Number(runs); ++i) {
    reports.push(await lighthouse(server.url, preset, ['performance']));
  }
  const score = median(reports.map((r) => Math.round(r.categories.performance.score * 100)));
  const metrics = METRICS.map(
    ([id, name]) =>
      `${name} ${Math.round(median(reports.map((r) => r.audits[id].numericValue)))} ms`
  ).join(', ');
  console.log(`${preset.padEnd(8)} performance ${score}: ${metrics}`);
}
await server.close();
