// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// A class opens the drill together: forty pupils at the same moment, each a first visit (a
// browser context of its own in one headless Chromium), through one school link that all of
// them share (web/dev/tools/link.mjs: 20 Mbit/s, 50 ms round trip, one token bucket for every
// connection), from a server that compresses and from one that does not. Prints, over the
// forty, the median and the slowest start screen, program ready and first question whole (the
// program ready and the faces its text is shown in come), each from the pupil's own navigation,
// against the floor the link gives: the bytes every pupil must have before the first question
// (the start screen's files, the program's and the question's faces, as the server sends them),
// times forty, over the link's rate; and against the floor of the start screen's and the
// program's bytes alone. And the bytes a pupil fetches before the program is ready and in all,
// the service worker's included. Runs one after another; medians of the runs' figures.
//
//   node web/dev/bench/classroom.mjs SITE [RUNS] [--pupils N] [--server plain|gzip]

import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { workerReady, launch } from '../tests/browser.mjs';
import { startLink } from '../tools/link.mjs';
import { COMPRESSED, serve } from '../tools/serve.mjs';
import { siteFiles } from '../tools/site_files.mjs';

const RATE = 20e6;
const LATENCY = 50;

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args.splice(at, 2)[1] : fallback;
};
const pupils = Number(option('--pupils', '40'));
const servers = option('--server', null);
const compressions = servers ? [servers] : ['gzip', 'plain'];
const [site, runs = '3'] = args;
if (!site || !(pupils > 0) || compressions.some((c) => !['plain', 'gzip'].includes(c))) {
  console.error('usage: classroom.mjs SITE [RUNS] [--pupils N] [--server plain|gzip]');
  process.exit(2);
}

// In each pupil's page, from its start: the first frame with the start screen whole, and the
// first with the program ready, in the page's own time (from its navigation); and the bytes the
// page had fetched by then.
function watch() {
  const whole = () =>
    document.getElementById('Command1') !== null &&
    [...document.fonts].some((f) => f.unicodeRange !== 'U+0-10FFFF' && f.status === 'loaded') &&
    [...document.images].every((i) => i.complete && i.naturalWidth > 0);
  const ready = () => document.documentElement.dataset.drill === 'started';
  // The faces of the first question, whole.
  const faces = () => {
    const whole = [...document.fonts].filter((f) => f.unicodeRange === 'U+0-10FFFF');
    return ready() && whole.length === 2 && whole.every((f) => f.status === 'loaded');
  };
  const fetched = () =>
    performance.getEntriesByType('navigation')[0].transferSize +
    performance.getEntriesByType('resource').reduce((sum, entry) => sum + entry.transferSize, 0);
  const frame = (shown) =>
    new Promise((resolve) => {
      const tick = (time) => (shown() ? resolve(time) : requestAnimationFrame(tick));
      requestAnimationFrame(tick);
    });
  window.times_ = Promise.all([
    frame(whole),
    frame(ready).then((time) => [time, fetched()]),
    frame(faces),
  ]).then(([shown, [ready, bytes], question]) => ({
    shown,
    ready,
    question,
    bytes,
    started: performance.timeOrigin,
  }));
}

// What every pupil needs before the program is ready, as the server sends it: the page, its
// style, the start screen's face and pictures (at the density of the benchmark's screens), the
// script and the WebAssembly; and before the first question, the faces it is shown in.
const files = await siteFiles(site);
const PROGRAM = [
  /^style\.\w+\.css$/,
  /^fonts\/drill-pgothic-start\.\w+\.woff2$/,
  /^banner\.\w+\.png$/,
  /^credit\.\w+\.png$/,
  /^sector-drill\.\w+\.(js|wasm)$/,
];
const FACES = [/^fonts\/drill-p?gothic\.\w+\.woff2$/];
const matching = (patterns) =>
  files.filter((file) => patterns.some((pattern) => pattern.test(file)));
const forProgram = ['index.html', ...matching(PROGRAM)];
const needed = [...forProgram, ...matching(FACES)];
async function bytesOf(list, compress) {
  let total = 0;
  for (const file of list) {
    const body = await readFile(path.join(site, file));
    total +=
      compress && COMPRESSED.includes(path.extname(file)) ? gzipSync(body).length : body.length;
  }
  return total;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(0)} ms`.padStart(8);
const kB = (value) => `${(value / 1000).toFixed(1)} kB`;

const browser = await launch();
for (const compression of compressions) {
  const compress = compression === 'gzip';
  const server = await serve(site, { compress });
  const floorOf = (bytes) => ((pupils * bytes * 8) / RATE) * 1000;
  const each = await bytesOf(needed, compress);
  const floor = floorOf(each);
  const eachProgram = await bytesOf(forProgram, compress);
  const programFloor = floorOf(eachProgram);
  const rows = [];
  for (let run = 0; run < Number(runs); ++run) {
    const relay = await startLink(new URL(server.url).port, { rate: RATE, latency: LATENCY });
    const contexts = [];
    for (let i = 0; i < pupils; ++i) {
      const context = await browser.newContext({
        viewport: { width: 415, height: 468 },
        locale: 'ja-JP',
      });
      await context.addInitScript(watch);
      contexts.push({ context, page: await context.newPage() });
    }
    // All at the same moment.
    await Promise.all(contexts.map(({ page }) => page.goto(relay.url, { timeout: 120000 })));
    const times = await Promise.all(contexts.map(({ page }) => page.evaluate(() => window.times_)));
    // Until every pupil's worker has kept the build: what the link then carried is all of a
    // first visit.
    await Promise.all(
      contexts.map(async ({ page }) => {
        await workerReady(page);
        await page.waitForFunction(
          () => document.documentElement.dataset.update === 'checked',
          null,
          {
            timeout: 120000,
          },
        );
      }),
    );
    const sent = await relay.sent();
    for (const { context } of contexts) await context.close();
    await relay.close();
    const started = times.map((t) => t.started);
    rows.push({
      shown: times.map((t) => t.shown),
      ready: times.map((t) => t.ready),
      question: times.map((t) => t.question),
      before: median(times.map((t) => t.bytes)),
      all: sent / pupils,
      spread: Math.max(...started) - Math.min(...started),
    });
  }
  await server.close();

  const over = (pick) => median(rows.map(pick));
  const name = compress ? 'a server that compresses' : 'a server that does not compress';
  console.log(
    `${pupils} pupils at once on one link of ${RATE / 1e6} Mbit/s and ${LATENCY} ms, from ${name}, ` +
      `headless Chromium, median of ${runs} runs (navigations begun within ${over((r) => r.spread).toFixed(0)} ms)`,
  );
  console.log(
    '                                median   slowest   slowest / floor   / program floor',
  );
  for (const [label, key] of [
    ['start screen', 'shown'],
    ['program ready', 'ready'],
    ['first question whole', 'question'],
  ]) {
    const slowest = over((r) => Math.max(...r[key]));
    console.log(
      `${label.padEnd(26)} ${ms(over((r) => median(r[key])))}  ${ms(slowest)}   ` +
        `${(slowest / floor).toFixed(2).padStart(15)}   ${(slowest / programFloor).toFixed(2).padStart(15)}`,
    );
  }
  console.log(
    `floor: ${pupils} x ${kB(each)} (the start screen's files, the program's and the question's faces) ` +
      `over ${RATE / 1e6} Mbit/s = ${floor.toFixed(0)} ms; ` +
      `program floor: ${pupils} x ${kB(eachProgram)} (without the faces) = ${programFloor.toFixed(0)} ms`,
  );
  console.log(
    `per pupil: ${kB(over((r) => r.before))} fetched by the page before the program is ready, ` +
      `${kB(over((r) => r.all))} through the link in all (the worker's too, with headers)`,
  );
  console.log();
}
await browser.close();
