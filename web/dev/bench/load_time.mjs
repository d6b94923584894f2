// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Times, in headless Chromium, the way from navigation to the first frame that shows the whole
// start screen (the start button's caption in its face, the banner and the credit), and to the
// program ready on it: the drill on a first visit, the drill offline from its service worker
// after one visit, and two floors: a static copy of the same start screen (the page's own HTML
// and style without any script), beside a blank page; and, for the program ready, the same
// static copy that asks for the program's script and WebAssembly at the top of its head, at the
// highest priority, and does nothing with them (ready in the first frame once both have come
// and the start screen is whole). On this machine, and under Lighthouse's mobile profile: 4x
// slower CPU, 150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up; from a server that sends the
// files as they are, and from one that compresses them as docs/web-server.md sets servers up.
// With --before, another build of the drill too (an older commit's, say), against the same
// floors. Runs are interleaved; prints medians and quartiles in milliseconds.
//
//   node web/dev/bench/load_time.mjs SITE [RUNS] [--profile desktop|mobile] [--server plain|gzip]
//       [--before OTHER_SITE]

import { cp, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import { launch, workerReady } from '../tests/browser.mjs';
import { MOBILE, throttle } from '../tools/mobile_profile.mjs';
import { serve } from '../tools/serve.mjs';
import { siteFiles } from '../tools/site_files.mjs';

const args = process.argv.slice(2);
const option = (name, all) => {
  const at = args.indexOf(name);
  return at >= 0 ? [args.splice(at, 2)[1]] : all;
};
const profiles = option('--profile', ['desktop', 'mobile']);
const compressions = option('--server', ['plain', 'gzip']);
const [before] = option('--before', [null]);
const [site, runs = '15'] = args;
if (
  !site ||
  profiles.some((p) => !['desktop', 'mobile'].includes(p)) ||
  compressions.some((c) => !['plain', 'gzip'].includes(c))
) {
  console.error(
    'usage: load_time.mjs SITE [RUNS] [--profile desktop|mobile] [--server plain|gzip] [--before OTHER_SITE]'
  );
  process.exit(2);
}

// Watches every frame from the document's start and keeps the time of the first in which the
// start screen is whole, and of the first with the program ready; rAF times count from the
// start of the navigation.
function watchFrames() {
  const whole = () => {
    const start = document.getElementById('Command1');
    // The start screen's own face; the rest of the proportional face comes later.
    return (
      start !== null &&
      [...document.fonts].some((f) => f.unicodeRange !== 'U+0-10FFFF' && f.status === 'loaded') &&
      [...document.images].every((i) => i.complete && i.naturalWidth > 0)
    );
  };
  const blank = () => document.body !== null;
  // The floor's program: both files in whole.
  const fetched = () =>
    window.program_.every((file) =>
      performance
        .getEntriesByName(new URL(file, location.href).href)
        .some((entry) => entry.responseEnd > 0)
    );
  const watch = (shown) =>
    new Promise((resolve) => {
      const tick = (time) => (shown() ? resolve(time) : requestAnimationFrame(tick));
      requestAnimationFrame(tick);
    });
  const ready = {
    drill: () => document.documentElement.dataset.drill === 'started',
    floor: () => whole() && fetched(),
  }[window.kind];
  window.frames_ = {
    shown: watch(window.kind === 'blank' ? blank : whole),
    ready: ready ? watch(ready) : null,
  };
}

const scratch = await mkdtemp(path.join(os.tmpdir(), 'sector-drill-bench-'));
const blankDir = path.join(scratch, 'blank');
const staticDir = path.join(scratch, 'static');
const floorDir = path.join(scratch, 'floor');
await mkdir(blankDir);
await writeFile(
  path.join(blankDir, 'index.html'),
  '<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"><title>blank</title></head><body></body></html>\n'
);
// The static copy: the same folder, its page without its scripts and without asking for the
// program, as it is before the program comes. The mark the start-up watch sets, without which
// the page shows no drill.
const page = (await readFile(path.join(site, 'index.html'), 'utf8'))
  .replace(/<script>[\s\S]*?<\/script>\n?/g, '')
  .replace(/<link rel="preload"[^>]* as="(?:script|fetch)"[^>]*>\n?/g, '')
  .replace('<html lang="ja">', '<html lang="ja" data-drill="loading">');
const files = await siteFiles(site);
const program = ['.js', '.wasm'].map((end) => files.find((file) => file.endsWith(end)));
const asEarlyAsCanBe =
  `<link rel="preload" href="${program[0]}" as="script">` +
  `<link rel="preload" href="${program[1]}" as="fetch" crossorigin>`;
for (const [dir, head] of [
  [staticDir, ''],
  [floorDir, asEarlyAsCanBe],
]) {
  await cp(site, dir, { recursive: true });
  await writeFile(
    path.join(dir, 'index.html'),
    page.replace('<meta charset="utf-8">', `<meta charset="utf-8">${head}`)
  );
}

const browser = await launch();
const folders = { blank: blankDir, static: staticDir, floor: floorDir, drill: site };
if (before) folders.before = before;
const servers = {};
for (const compression of compressions) {
  for (const [kind, dir] of Object.entries(folders)) {
    servers[`${kind} ${compression}`] = await serve(dir, { compress: compression === 'gzip' });
  }
}

async function times(context, url, kind, profile) {
  await context.addInitScript(
    `window.kind = ${JSON.stringify(kind)}; window.program_ = ${JSON.stringify(program)}; ` +
      `(${watchFrames})();`
  );
  const target = await context.newPage();
  if (profile === 'mobile') await throttle(target);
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

const KINDS = [
  ['blank', 'blank page'],
  ['static', 'static copy of the start screen'],
  ['floor', 'static copy, fetching the program'],
  ['drill', 'drill, first visit'],
  ...(before ? [['before', 'the other build, first visit']] : []),
  ['offline', 'drill, offline from its worker'],
];
// The page each kind is: the other build is a drill too.
const as = (kind) => (kind === 'before' ? 'drill' : kind);

for (const profile of profiles) {
  for (const compression of compressions) {
    const served = (kind) => servers[`${kind} ${compression}`].url;
    // Offline: a profile that has visited once, whose worker keeps the files.
    const offline = await browser.newContext();
    {
      const first = await offline.newPage();
      await first.goto(served('drill'));
      await first.waitForFunction(() => document.documentElement.dataset.drill === 'started');
      await workerReady(first);
      await first.close();
    }
    const kinds = Object.fromEntries(KINDS.map(([kind]) => [kind, []]));
    for (let i = 0; i < Number(runs) + 1; ++i) {
      const row = {};
      for (const [kind] of KINDS.filter(([kind]) => kind !== 'offline')) {
        const context = await browser.newContext();
        row[kind] = await times(context, served(kind), as(kind), profile);
        await context.close();
      }
      row.offline = await times(offline, served('drill'), 'drill', profile);
      if (i === 0) continue; // warm-up
      for (const [kind, value] of Object.entries(row)) kinds[kind].push(value);
    }
    await offline.close();

    const name = profile === 'mobile' ? MOBILE.name : 'on this machine';
    const server =
      compression === 'gzip' ? 'a server that compresses' : 'a server that does not compress';
    console.log(
      `navigation to the first frame of the whole start screen, headless Chromium, ${name}, ` +
        `from ${server}, ${runs} runs each`
    );
    console.log('                                          start screen             program ready');
    console.log(
      '                                   median      q1      q3   median      q1      q3'
    );
    const median = (kind, what) =>
      quantile(
        kinds[kind].map((t) => t[what]),
        0.5
      );
    for (const [kind, label] of KINDS) {
      const shown = kinds[kind].map((t) => t.shown);
      const ready = kinds[kind].map((t) => t.ready).filter((t) => t !== null);
      const cells = [0.5, 0.25, 0.75].map((q) => ms(quantile(shown, q))).join(' ');
      const readyCells = ready.length
        ? [0.5, 0.25, 0.75].map((q) => ms(quantile(ready, q))).join(' ')
        : '';
      console.log(`${label.padEnd(32)} ${cells}  ${readyCells}`);
    }
    for (const kind of before ? ['drill', 'before'] : ['drill']) {
      const label = kind === 'drill' ? 'drill' : 'the other build';
      const start = median(kind, 'shown') / median('static', 'shown');
      const ready = median(kind, 'ready') / median('floor', 'ready');
      console.log(`${label} / static copy, start screen, first visit: ${start.toFixed(3)}`);
      console.log(`${label} / floor, program ready, first visit:      ${ready.toFixed(3)}`);
    }
    console.log();
  }
}

await browser.close();
for (const server of Object.values(servers)) await server.close();
await rm(scratch, { recursive: true, force: true });
