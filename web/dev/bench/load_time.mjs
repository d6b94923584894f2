// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Times, in headless Chromium, the way from navigation to the first frame that shows the whole
// start screen (the start button's caption in its face, the banner and the credit), and to the
// program ready on it: the drill on a first visit, the drill offline from its service worker
// after one visit, and, as the floor, a static copy of the same start screen (the page's own
// HTML and style without any script), beside a blank page. On this machine, and under
// Lighthouse's mobile profile: 4x slower CPU, 150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up.
// Runs are interleaved; prints medians and quartiles in milliseconds.
//
//   node web/dev/bench/load_time.mjs SITE [RUNS] [--profile desktop|mobile]

import { cp, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import { launch, workerReady } from '../tests/browser.mjs';
import { serve } from '../tools/serve.mjs';

const args = process.argv.slice(2);
const at = args.indexOf('--profile');
const profiles = at >= 0 ? [args.splice(at, 2)[1]] : ['desktop', 'mobile'];
const [site, runs = '15'] = args;
if (!site || profiles.some((p) => !['desktop', 'mobile'].includes(p))) {
  console.error('usage: load_time.mjs SITE [RUNS] [--profile desktop|mobile]');
  process.exit(2);
}

// Watches every frame from the document's start and keeps the time of the first in which the
// start screen is whole, and of the first with the program ready; rAF times count from the
// start of the navigation.
function watchFrames() {
  const whole = () => {
    const start = document.getElementById('Command1');
    // The start screen's own face; the rest of the proportional face comes later.
    return start !== null && [...document.fonts].some((f) => f.unicodeRange !== 'U+0-10FFFF' && f.status === 'loaded') &&
      [...document.images].every((i) => i.complete && i.naturalWidth > 0);
  };
  const blank = () => document.body !== null;
  const watch = (shown) => new Promise((resolve) => {
    const tick = (time) => (shown() ? resolve(time) : requestAnimationFrame(tick));
    requestAnimationFrame(tick);
  });
  window.frames_ = {
    shown: watch(window.kind === 'blank' ? blank : whole),
    ready: window.kind === 'drill' ? watch(() => document.documentElement.dataset.drill === 'started') : null,
  };
}

const scratch = await mkdtemp(path.join(os.tmpdir(), 'sector-drill-bench-'));
const blankDir = path.join(scratch, 'blank');
const staticDir = path.join(scratch, 'static');
await mkdir(blankDir);
await writeFile(path.join(blankDir, 'index.html'),
  '<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"><title>blank</title></head><body></body></html>\n');
// The static copy: the same folder, its page without its scripts, as it is before the program comes.
await cp(site, staticDir, { recursive: true });
const page = await readFile(path.join(site, 'index.html'), 'utf8');
// The mark the start-up watch sets, without which the page shows no drill.
await writeFile(path.join(staticDir, 'index.html'), page.replace(/<script>[\s\S]*?<\/script>\n?/g, '')
  .replace('<html lang="ja">', '<html lang="ja" data-drill="loading">'));

const browser = await launch();
const servers = { blank: await serve(blankDir), static: await serve(staticDir), drill: await serve(site) };

async function throttle(target, profile) {
  if (profile !== 'mobile') return;
  const cdp = await target.context().newCDPSession(target);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8,
  });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
}

async function times(context, url, kind, profile) {
  await context.addInitScript(`window.kind = ${JSON.stringify(kind)}; (${watchFrames})();`);
  const target = await context.newPage();
  await throttle(target, profile);
  await target.goto(url);
  const shown = await target.evaluate(() => window.frames_.shown);
  const ready = await target.evaluate(() => window.frames_.ready);
  await target.close();
  return { shown, ready };
}

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const ms = (v) => (v === undefined ? '' : v.toFixed(1)).padStart(7);

for (const profile of profiles) {
  // Offline: a profile that has visited once, whose worker keeps the files.
  const offline = await browser.newContext();
  {
    const first = await offline.newPage();
    await first.goto(servers.drill.url);
    await first.waitForFunction(() => document.documentElement.dataset.drill === 'started');
    await workerReady(first);
    await first.close();
  }
  const kinds = { blank: [], static: [], drill: [], offline: [] };
  for (let i = 0; i < Number(runs) + 1; ++i) {
    const row = {};
    for (const kind of ['blank', 'static', 'drill']) {
      const context = await browser.newContext();
      row[kind] = await times(context, servers[kind].url, kind === 'drill' ? 'drill' : kind, profile);
      await context.close();
    }
    row.offline = await times(offline, servers.drill.url, 'drill', profile);
    if (i === 0) continue; // warm-up
    for (const [kind, value] of Object.entries(row)) kinds[kind].push(value);
  }
  await offline.close();

  const name = profile === 'mobile'
    ? 'under the mobile profile (4x CPU, 150 ms, 1.6 Mbit/s)' : 'on this machine';
  console.log(`navigation to the first frame of the whole start screen, headless Chromium, ${name}, ${runs} runs each`);
  console.log('                                          start screen             program ready');
  console.log('                                   median      q1      q3   median      q1      q3');
  const staticMedian = quantile(kinds.static.map((t) => t.shown), 0.5);
  for (const [kind, label] of [['blank', 'blank page'], ['static', 'static copy of the start screen'],
    ['drill', 'drill, first visit'], ['offline', 'drill, offline from its worker']]) {
    const shown = kinds[kind].map((t) => t.shown);
    const ready = kinds[kind].map((t) => t.ready).filter((t) => t !== null);
    const cells = [0.5, 0.25, 0.75].map((q) => ms(quantile(shown, q))).join(' ');
    const readyCells = ready.length ? [0.5, 0.25, 0.75].map((q) => ms(quantile(ready, q))).join(' ') : '';
    console.log(`${label.padEnd(32)} ${cells}  ${readyCells}`);
  }
  console.log(`drill / static copy, first visit: ${(quantile(kinds.drill.map((t) => t.shown), 0.5) / staticMedian).toFixed(3)}`);
  console.log();
}

await browser.close();
for (const server of Object.values(servers)) await server.close();
await rm(scratch, { recursive: true, force: true });
