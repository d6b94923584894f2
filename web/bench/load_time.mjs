// Times, in headless Chromium, the way from navigation to the first frame that shows the whole
// start screen (controls built, fonts and pictures in): on a first visit over the network, and
// offline from the service worker after one visit, beside a blank page's first frame. Runs are
// interleaved; prints medians and quartiles in milliseconds.
//
//   node web/bench/load_time.mjs SITE [RUNS]

import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import { launch, workerReady } from '../tests/browser.mjs';
import { serve } from '../tools/serve.mjs';

const [site, runs = '15'] = process.argv.slice(2);
if (!site) {
  console.error('usage: load_time.mjs SITE [RUNS]');
  process.exit(2);
}

// Watches every frame from the document's start and keeps the time of the first in which the
// page is whole; rAF times count from the start of the navigation.
function watchFrames() {
  const shown = () => document.body !== null && (!window.drill ||
    (document.getElementById('Command1') && document.fonts.status === 'loaded' &&
     [...document.images].every((i) => i.complete)));
  window.firstFrame = new Promise((resolve) => {
    const tick = (time) => (shown() ? resolve(time) : requestAnimationFrame(tick));
    requestAnimationFrame(tick);
  });
}

const blankDir = await mkdtemp(path.join(os.tmpdir(), 'blank-'));
await writeFile(path.join(blankDir, 'index.html'),
  '<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"><title>blank</title></head><body></body></html>\n');

const browser = await launch();
const drillServer = await serve(site);
const blankServer = await serve(blankDir);

async function firstFrame(context, url, drill) {
  await context.addInitScript(`window.drill = ${drill}; (${watchFrames})();`);
  const page = await context.newPage();
  await page.goto(url);
  const time = await page.evaluate(() => window.firstFrame);
  await page.close();
  return time;
}

// Offline: a profile that has visited once, whose worker keeps the files, and whose server is
// gone for the timed loads.
const offlineContext = await browser.newContext();
const offlineServer = await serve(site);
{
  const page = await offlineContext.newPage();
  await page.goto(offlineServer.url);
  await workerReady(page);
  await page.close();
}
await offlineServer.close();

const times = { blank: [], online: [], offline: [] };
for (let i = 0; i < Number(runs) + 1; ++i) {
  const blank = await browser.newContext();
  const blankTime = await firstFrame(blank, blankServer.url, false);
  await blank.close();
  const online = await browser.newContext();
  const onlineTime = await firstFrame(online, drillServer.url, true);
  await online.close();
  const offlineTime = await firstFrame(offlineContext, offlineServer.url, true);
  if (i === 0) continue; // warm-up
  times.blank.push(blankTime);
  times.online.push(onlineTime);
  times.offline.push(offlineTime);
}

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const ms = (v) => v.toFixed(1).padStart(7);
console.log(`navigation to the first frame of the page, headless Chromium, ${runs} runs each`);
console.log('                                   median      q1      q3');
for (const [name, label] of [['blank', 'blank page'], ['online', 'drill, first visit'],
  ['offline', 'drill, offline from its worker']]) {
  const v = times[name];
  console.log(`${label.padEnd(32)} ${ms(quantile(v, 0.5))} ${ms(quantile(v, 0.25))} ${ms(quantile(v, 0.75))}`);
}

await offlineContext.close();
await browser.close();
await drillServer.close();
await blankServer.close();
await rm(blankDir, { recursive: true, force: true });
