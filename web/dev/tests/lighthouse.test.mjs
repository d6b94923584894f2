// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The page at the web's own bar: Lighthouse, on its mobile and its desktop preset, in the
// system's Chromium, gives 100 for accessibility, best practices and SEO. Its performance
// figures are printed, not checked (a benchmark, not a test: web/dev/bench/).

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { lighthouse } from './browser.mjs';
import { SITE, serve } from './support.mjs';

const CHECKED = ['accessibility', 'best-practices', 'seo'];

for (const preset of ['mobile', 'desktop']) {
  test(`Lighthouse, ${preset} preset: 100 for accessibility, best practices and SEO`, async (t) => {
    const server = await serve(SITE);
    let report;
    try {
      report = await lighthouse(server.url, preset, ['performance', ...CHECKED]);
    } finally {
      await server.close();
    }
    const scores = Object.fromEntries(
      Object.values(report.categories).map((c) => [c.id, Math.round(c.score * 100)])
    );
    t.diagnostic(
      `scores ${JSON.stringify(scores)}, largest contentful paint ` +
        `${report.audits['largest-contentful-paint'].displayValue}`
    );
    const failing = CHECKED.flatMap((id) =>
      report.categories[id].auditRefs
        .filter(
          (ref) =>
            ref.weight > 0 &&
            report.audits[ref.id].score !== null &&
            report.audits[ref.id].score < 1
        )
        .map((ref) => `${id}: ${ref.id} ${report.audits[ref.id].displayValue ?? ''}`)
    );
    assert.deepEqual(failing, [], 'no audit fails');
    for (const id of CHECKED) assert.equal(scores[id], 100, id);
  });
}
