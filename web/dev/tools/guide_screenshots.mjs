// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Takes the pictures of the teachers' guide (docs/teachers-guide.md) from the built page in the
// system's Chromium: the start screen, a wrong answer with its hint, the closing message, a
// tablet with its on-screen keyboard up, and the message of a page that cannot start.
//
//   node web/dev/tools/guide_screenshots.mjs SITE TEST_SITE OUT
//
// SITE is the shipped page (build-web/web/site), TEST_SITE the page whose questions follow
// #draws= in its address (build-web/web/test-site), OUT the folder for the PNGs (docs/guide).
// Where pngquant is installed (assets/redraw.sh needs it too), the pictures are cut to a palette,
// a third of the bytes with no difference to see.

import { execFileSync } from 'node:child_process';
import { cp, mkdir, mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

import { launch } from '../tests/browser.mjs';
import { iPadKeyboard } from '../tests/ipad_keyboard.mjs';
import { serve } from './serve.mjs';
import { siteFiles } from './site_files.mjs';

const [site, testSite, out] = process.argv.slice(2);
if (!site || !testSite || !out) {
  console.error('usage: guide_screenshots.mjs SITE TEST_SITE OUT');
  process.exit(2);
}

const WORKED = '#draws=0.9,0.118,0.83'; // 150° from 40°; the numerator may be given from question 11
const WINDOW = { viewport: { width: 415, height: 468 }, deviceScaleFactor: 1, locale: 'ja-JP' };
const TABLET = {
  viewport: { width: 810, height: 1080 },
  deviceScaleFactor: 1,
  isMobile: true,
  hasTouch: true,
  locale: 'ja-JP',
};
const KEYBOARD = 320; // the height of iPadOS's keyboard in portrait, in CSS pixels

// Until the start screen is whole, its fonts and pictures in, and the program has taken it over
// (or given up, with `state` 'failed').
async function shown(page, state = 'started') {
  await page.waitForFunction(
    (state) =>
      document.documentElement.dataset.drill === state &&
      document.fonts.check('13px "Drill PGothic"', 'ここ') &&
      [...document.images].every((i) => i.complete),
    state,
    { timeout: 15000 }
  );
  await page.evaluate(() => document.fonts.ready);
}

async function open(browser, url, options, init) {
  const context = await browser.newContext(options);
  if (init) await context.addInitScript(init.script, init.arg);
  const page = await context.newPage();
  await page.goto(url);
  return page;
}

let warned = false;
async function snap(page, name) {
  await page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))
  );
  const file = path.join(out, name);
  await page.screenshot({ path: file });
  try {
    execFileSync('pngquant', [
      '--quality=90-100',
      '--speed',
      '1',
      '--strip',
      '--force',
      '--output',
      file,
      '128',
      file,
    ]);
  } catch (error) {
    if (error.code !== 'ENOENT') throw error;
    if (!warned)
      console.warn('pngquant is not installed: the pictures are left as Chromium wrote them');
    warned = true;
  }
  console.log(file);
}

// The box the question leaves to the pupil, and the answer that is right in it.
async function asked(page) {
  return page.evaluate(() => {
    const angle = Number(document.getElementById('Label9').textContent);
    const gcd = (a, b) => (b === 0 ? a : gcd(b, a % b));
    const g = gcd(angle, 360);
    const denominatorAsked =
      document.getElementById('Text2').value !== '' &&
      document.getElementById('Text1').value === '';
    return denominatorAsked
      ? { box: 'Text1', right: String(360 / g) }
      : { box: 'Text2', right: String(angle / g) };
  });
}

async function answer(page, text) {
  const { box } = await asked(page);
  await page.click(`#${box}`);
  await page.keyboard.type(text);
  await page.click('#Command2');
}

// A stand-in for the keyboard itself, which a headless browser does not draw: a plain grey area
// of its height at the foot of the screen, with rows of blank keys, over the page and outside it.
function drawKeyboard(height) {
  const pad = document.createElement('div');
  Object.assign(pad.style, {
    position: 'fixed',
    left: '0',
    right: '0',
    bottom: '0',
    height: `${height}px`,
    background: '#d1d3d9',
    display: 'grid',
    gridTemplateRows: 'repeat(4, 1fr)',
    gap: '10px',
    padding: '14px 10px',
    boxSizing: 'border-box',
    pointerEvents: 'none',
    zIndex: '2147483647',
  });
  for (const keys of [10, 10, 9, 5]) {
    const row = document.createElement('div');
    Object.assign(row.style, { display: 'flex', gap: '8px', justifyContent: 'center' });
    for (let k = 0; k < keys; ++k) {
      const key = document.createElement('div');
      Object.assign(key.style, {
        flex: keys === 5 && k === 2 ? '4 1 0' : '1 1 0',
        maxWidth: keys === 5 && k === 2 ? '300px' : '70px',
        background: '#fbfbfc',
        borderRadius: '6px',
        boxShadow: '0 1px 0 #8a8c91',
      });
      row.appendChild(key);
    }
    pad.appendChild(row);
  }
  document.documentElement.appendChild(pad);
}

await mkdir(out, { recursive: true });
const scratch = await mkdtemp(path.join(os.tmpdir(), 'sector-drill-guide-'));
const browser = await launch();
const shipped = await serve(site);
const scripted = await serve(testSite);
try {
  // The start screen, as the shipped page opens.
  let page = await open(browser, shipped.url, WINDOW);
  await shown(page);
  await snap(page, 'start.png');
  await page.context().close();

  // Question 1 answered wrong: × and the hint, 150/360.
  page = await open(browser, scripted.url + WORKED, WINDOW);
  await shown(page);
  await page.click('#Command1');
  await answer(page, '4');
  await page.waitForFunction(() => document.getElementById('Label8').textContent === '×');
  await snap(page, 'wrong-answer.png');

  // All 100 questions right at the first try, and the closing message.
  await page.fill(`#${(await asked(page)).box}`, '');
  await answer(page, (await asked(page)).right);
  for (let n = 2; n <= 100; ++n) await answer(page, (await asked(page)).right);
  await page.waitForSelector('dialog#MsgBox', { state: 'visible' });
  await snap(page, 'finished.png');
  await page.context().close();

  // An iPad in portrait, the answer being typed with the keyboard up, the drill fitted above it.
  page = await open(browser, scripted.url + WORKED, TABLET, {
    script: iPadKeyboard,
    arg: { portrait: KEYBOARD, landscape: KEYBOARD },
  });
  await shown(page);
  await page.tap('#Command1');
  await page.waitForFunction((height) => window.keyboardHeight() === height, KEYBOARD);
  await page.keyboard.type('5');
  await page.evaluate(drawKeyboard, KEYBOARD);
  await snap(page, 'tablet-keyboard.png');
  await page.context().close();

  // A page that cannot start: the school's folder without its WebAssembly.
  const broken = path.join(scratch, 'site');
  await cp(site, broken, { recursive: true });
  await rm(
    path.join(
      broken,
      (await siteFiles(broken)).find((file) => file.endsWith('.wasm'))
    )
  );
  shipped.useFolder(broken);
  page = await open(browser, shipped.url, WINDOW);
  await page.waitForFunction(() => document.getElementById('failure').textContent !== '', null, {
    timeout: 15000,
  });
  await page.evaluate(() => document.fonts.ready);
  await snap(page, 'failure.png');
  await page.context().close();
} finally {
  await browser.close();
  await shipped.close();
  await scripted.close();
  await rm(scratch, { recursive: true, force: true });
}
