// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// A class opens the drill together: forty pupils at the same moment, each a first visit (a
// browser context of its own in one headless Chromium), through one school link that all of
// them share (web/dev/tools/link.mjs: 20 Mbit/s, 50 ms round trip, one token bucket for every
// connection), from a server that compresses and from one that does not. Prints, over the
// forty, the median and the slowest start screen, program's files in, program ready and first
// question whole (the program ready and the faces its text is shown in come), each from the
// pupil's own navigation, against the floor the link gives: the bytes every pupil must have
// before the first question (the start screen's files, the program's and the question's faces,
// as the server sends them), times forty, over the link's rate; and against the floor of the
// start screen's and the program's bytes alone. Beside them, the same class through a link
// without a limit to speak of: what one machine running forty pupils at once costs by itself,
// which a class's own tablets do not share. And the bytes a pupil fetches before the program is
// ready and in all, the service worker's included. Runs one after another; medians of the
// runs' figures.
//
//   node web/dev/bench/classroom.mjs SITE [RUNS] [--pupils N] [--server plain|gzip]
//       [--rate MBIT_PER_S] [--latency MS]

import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { workerReady, launch } from '../tests/browser.mjs';
import { startLink } from '../tools/link.mjs';
import { COMPRESSED, serve } from '../tools/serve.mjs';
import { KINDS, matching, siteFiles } from '../tools/site_files.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args.splice(at, 2)[1] : fallback;
};
// The school's link: 20 Mbit/s and 50 ms unless told otherwise.
const RATE = Number(option('--rate', '20')) * 1e6;
const LATENCY = Number(option('--latency', '50'));
const pupils = Number(option('--pupils', '40'));
const servers = option('--server', null);
const compressions = servers ? [servers] : ['gzip', 'plain'];
const [site, runs = '3'] = args;
if (
  !site ||
  !(pupils > 0) ||
  !(RATE > 0) ||
  !(LATENCY >= 0) ||
  compressions.some((c) => !['plain', 'gzip'].includes(c))
) {
  console.error(
    'usage: classroom.mjs SITE [RUNS] [--pupils N] [--server plain|gzip] [--rate MBIT_PER_S] [--latency MS]'
  );
  process.exit(2);
}

// In each pupil's page, from its start: the moments the start screen is whole, the program
// ready, and the first question whole (the program ready and the faces its text is shown in
// come), in the page's own time (from its navigation), each taken when what makes it so happens
// (a picture, a face, the program's mark) rather than by watching every frame, which forty pages
// at once would pay for in CPU; and the bytes the page had fetched once the program was ready.
function watch() {
  const whole = () =>
    document.getElementById('Command1') !== null &&
    [...document.fonts].some((f) => f.unicodeRange !== 'U+0-10FFFF' && f.status === 'loaded') &&
    [...document.images].every((i) => i.complete && i.naturalWidth > 0);
  const ready = () => document.documentElement.dataset.drill === 'started';
  const faces = () => {
    const all = [...document.fonts].filter((f) => f.unicodeRange === 'U+0-10FFFF');
    return ready() && all.length === 2 && all.every((f) => f.status === 'loaded');
  };
  const fetched = () =>
    performance.getEntriesByType('navigation')[0].transferSize +
    performance.getEntriesByType('resource').reduce((sum, entry) => sum + entry.transferSize, 0);
  const seen = {};
  let done;
  const times = new Promise((resolve) => {
    done = resolve;
  });
  const check = () => {
    const now = performance.now();
    if (seen.shown === undefined && whole()) seen.shown = now;
    if (seen.ready === undefined && ready()) {
      seen.ready = now;
      seen.bytes = fetched();
      // When the link had brought the program's files, before this machine ran them.
      seen.arrived = Math.max(
        ...performance
          .getEntriesByType('resource')
          .filter((entry) => /\/sector-drill\.\w+\.(js|wasm)$/.test(entry.name))
          .map((entry) => entry.responseEnd)
      );
    }
    if (seen.question === undefined && faces()) seen.question = now;
    if (seen.shown !== undefined && seen.question !== undefined) {
      done({ ...seen, started: performance.timeOrigin });
    }
  };
  document.addEventListener('load', check, true);
  document.addEventListener('DOMContentLoaded', check);
  document.fonts.addEventListener('loadingdone', check);
  new MutationObserver(check).observe(document, {
    attributes: true,
    subtree: true,
    attributeFilter: ['data-drill'],
  });
  window.times_ = times;
}

// What every pupil needs before the program is ready, as the server sends it: the page, its
// style, the start screen's face and pictures (at the density of the benchmark's screens), the
// script and the WebAssembly; and before the first question, the faces it is shown in.
const files = await siteFiles(site);
const forProgram = ['index.html', ...matching(files, KINDS.startScreen, KINDS.program)];
const needed = [...forProgram, ...matching(files, KINDS.faces)];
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
  // One class opening the drill through a link of `rate`: each pupil's times and bytes.
  async function lesson(rate) {
    const relay = await startLink(new URL(server.url).port, { rate, latency: LATENCY });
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
          }
        );
      })
    );
    const sent = await relay.sent();
    for (const { context } of contexts) await context.close();
    await relay.close();
    const started = times.map((t) => t.started);
    return {
      shown: times.map((t) => t.shown),
      ready: times.map((t) => t.ready),
      arrived: times.map((t) => t.arrived),
      question: times.map((t) => t.question),
      before: median(times.map((t) => t.bytes)),
      all: sent / pupils,
      spread: Math.max(...started) - Math.min(...started),
    };
  }
  const rows = [];
  // And the same class on a link without a limit to speak of: what this one machine running
  // forty pupils at once costs by itself, which a class's forty tablets do not share.
  const unlimited = [];
  for (let run = 0; run < Number(runs); ++run) {
    rows.push(await lesson(RATE));
    unlimited.push(await lesson(10e9));
  }
  await server.close();

  const over = (pick, of = rows) => median(of.map(pick));
  const name = compress ? 'a server that compresses' : 'a server that does not compress';
  console.log(
    `${pupils} pupils at once on one link of ${RATE / 1e6} Mbit/s and ${LATENCY} ms, from ${name}, ` +
      `headless Chromium, median of ${runs} runs (navigations begun within ${over((r) => r.spread).toFixed(0)} ms)`
  );
  console.log(
    '                            on the link: median  slowest  / floor  / program floor' +
      '    without its limit: median  slowest'
  );
  for (const [label, key] of [
    ['start screen', 'shown'],
    ["program's files in", 'arrived'],
    ['program ready', 'ready'],
    ['first question whole', 'question'],
  ]) {
    const slowest = over((r) => Math.max(...r[key]));
    const ratios = [floor, programFloor].map((f) => (slowest / f).toFixed(2).padStart(8)).join(' ');
    const alone = [median, (values) => Math.max(...values)]
      .map((pick) => ms(over((r) => pick(r[key]), unlimited)))
      .join(' ');
    console.log(
      `${label.padEnd(26)} ${ms(over((r) => median(r[key])))} ${ms(slowest)} ${ratios}` +
        `                     ${alone}`
    );
  }
  console.log(
    `floor: ${pupils} x ${kB(each)} (the start screen's files, the program's and the question's faces) ` +
      `over ${RATE / 1e6} Mbit/s = ${floor.toFixed(0)} ms; ` +
      `program floor: ${pupils} x ${kB(eachProgram)} (without the faces) = ${programFloor.toFixed(0)} ms`
  );
  console.log(
    `per pupil: ${kB(over((r) => r.before))} fetched by the page before the program is ready, ` +
      `${kB(over((r) => r.all))} through the link in all (the worker's too, with headers)`
  );
  console.log();
}
await browser.close();
