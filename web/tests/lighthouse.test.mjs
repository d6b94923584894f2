// The page at the web's own bar: Lighthouse, on its mobile and its desktop preset, in the
// system's Chromium, gives 100 for accessibility, best practices and SEO. Its performance
// figures are printed, not checked (a benchmark, not a test: web/bench/).

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { promisify } from 'node:util';

import { findChromium } from './browser.mjs';
import { SITE, serve } from './support.mjs';

const cli = createRequire(import.meta.url).resolve('lighthouse/cli/index.js');
const CHECKED = ['accessibility', 'best-practices', 'seo'];

async function lighthouse(url, preset) {
  // Chromium will not start as root without --no-sandbox; a pupil's browser keeps its sandbox.
  const flags = ['--headless=new', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
  const { stdout } = await promisify(execFile)(process.execPath, [
    cli, url, '--output=json', '--output-path=stdout', '--quiet', `--chrome-flags=${flags.join(' ')}`,
    ...(preset === 'desktop' ? ['--preset=desktop'] : []),
  ], { env: { ...process.env, CHROME_PATH: await findChromium() }, maxBuffer: 64 << 20 });
  return JSON.parse(stdout);
}

for (const preset of ['mobile', 'desktop']) {
  test(`Lighthouse, ${preset} preset: 100 for accessibility, best practices and SEO`, async (t) => {
    const server = await serve(SITE);
    let report;
    try {
      report = await lighthouse(server.url, preset);
    } finally {
      await server.close();
    }
    const scores = Object.fromEntries(Object.values(report.categories).map((c) => [c.id, Math.round(c.score * 100)]));
    t.diagnostic(`scores ${JSON.stringify(scores)}, largest contentful paint ` +
      `${report.audits['largest-contentful-paint'].displayValue}`);
    const failing = CHECKED.flatMap((id) => report.categories[id].auditRefs
      .filter((ref) => ref.weight > 0 && report.audits[ref.id].score !== null && report.audits[ref.id].score < 1)
      .map((ref) => `${id}: ${ref.id} ${report.audits[ref.id].displayValue ?? ''}`));
    assert.deepEqual(failing, [], 'no audit fails');
    for (const id of CHECKED) assert.equal(scores[id], 100, id);
  });
}
