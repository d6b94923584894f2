// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// What the browser tests share: the built folders, Chromium, a served page, and the pupil's
// own arithmetic to answer with.

import { readFileSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';

import { serve as serveFolder } from '../tools/serve.mjs';
import { launch, launchProfile as launchProfileOnce } from './browser.mjs';

// Servers and browser profiles a test opens, closed after the file's last test even when their
// own test failed before closing them: one left open would keep the test's process alive until
// ctest's timeout.
const opened = [];
const closedAtTheEnd =
  (open) =>
  async (...args) => {
    const it = await open(...args);
    opened.push(it);
    return it;
  };
export const serve = closedAtTheEnd(serveFolder);
export const launchProfile = closedAtTheEnd(launchProfileOnce);
after(() => Promise.all(opened.map((it) => it.close())));

// The shipped page, and the same page whose questions follow the draws given after #draws=.
export const SITE = process.env.SECTOR_DRILL_SITE;
export const TEST_SITE = process.env.SECTOR_DRILL_TEST_SITE;
if (!SITE || !TEST_SITE) {
  throw new Error(
    'SECTOR_DRILL_SITE and SECTOR_DRILL_TEST_SITE name the built folders: run these tests with ctest'
  );
}

// A scratch folder for the tests of a file, made before the first and removed after the last;
// the returned object's `path` names it.
export function useScratchFolder() {
  const folder = {};
  before(async () => {
    folder.path = await mkdtemp(path.join(os.tmpdir(), 'sector-drill-'));
  });
  after(() => rm(folder.path, { recursive: true, force: true }));
  return folder;
}

// Chromium, and a server for each folder given by name, for all the tests of a file: the
// returned object holds them, by the same names, from before the first test to after the last.
export function useChromium(folders = {}) {
  const env = {};
  before(async () => {
    env.browser = await launch();
    for (const [name, folder] of Object.entries(folders)) env[name] = await serve(folder);
  });
  after(async () => {
    await env.browser?.close();
    for (const name of Object.keys(folders)) await env[name]?.close();
  });
  return env;
}

// A new context showing the drill, its module run and its fonts in. Page errors fail the test.
export async function openDrill(browser, url, options = {}) {
  const context = await browser.newContext({
    viewport: { width: 415, height: 468 },
    locale: 'ja-JP',
    ...options,
  });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(url);
  await drillShown(page);
  return page;
}

// Until the start screen is whole, its face and pictures in, whether the program runs or not.
// (The rest of the proportional face need not have come, so document.fonts.check cannot tell.)
export async function startScreenShown(page) {
  await page.waitForFunction(
    () =>
      document.getElementById('Command1') &&
      [...document.fonts].some((f) => f.unicodeRange !== 'U+0-10FFFF' && f.status === 'loaded') &&
      [...document.images].every((i) => i.complete)
  );
}

// Until the drill runs on its start screen.
export async function drillShown(page) {
  await startScreenShown(page);
  await page.waitForFunction(() => document.documentElement.dataset.drill === 'started');
}

// Until the closing message has been dismissed and the drill taken off the page; the message
// box closes in a task of its own after the key or click.
export async function drillEnded(page) {
  await page.waitForFunction(() => !document.querySelector('#Form1, dialog'), null, {
    timeout: 5000,
  });
}

export function gcd(a, b) {
  return b === 0 ? a : gcd(b, a % b);
}

// angle/360 in lowest terms.
export function fraction(angle) {
  const g = gcd(angle, 360);
  return { numerator: angle / g, denominator: 360 / g };
}

// The question on screen, as a pupil reads it: its number, its angle (the hint's caption holds
// it even while the hint is hidden), which box is given, and where the focus is; with the mark,
// whether each part of the hint shows, and the count of first-try clears if it shows. Run in the
// page, by any engine's driver, in one call.
export function readQuestion() {
  const text1 = document.getElementById('Text1').value;
  const text2 = document.getElementById('Text2').value;
  const count = document.getElementById('Label5');
  return {
    number: Number(document.getElementById('Label2').textContent.match(/^第(\d+)問$/)?.[1]),
    angle: Number(document.getElementById('Label9').textContent),
    mode: text1 !== '' && text2 === '' ? 1 : 2,
    text1,
    text2,
    focus: document.activeElement?.id,
    mark: document.getElementById('Label8').textContent,
    hint: ['Label6', 'Label7', 'Label9', 'Label10', 'Label11', 'Label12', 'Line1'].map((name) =>
      document.getElementById(name).checkVisibility()
    ),
    count: count.checkVisibility() ? count.textContent : null,
  };
}

export async function question(page) {
  return page.evaluate(readQuestion);
}

// Each control's box in CSS pixels at scale 1, relative to the window: left, top, width, height;
// from the fixture every front-end's tests read, front to back.
export const BOXES = Object.fromEntries(
  readFileSync(new URL('../../../tests/layout_boxes.txt', import.meta.url), 'utf8')
    .split('\n')
    .filter((line) => line.trim() && !line.startsWith('#'))
    .map((line) => {
      const [name, ...box] = line.trim().split(/\s+/);
      return [name, box.map(Number)];
    })
);
// What shows a caption or digits that WCAG's text spacing could cut or run into another: the
// labels with text, the denominator box and the judge button.
export const CAPTIONED = [
  'Label2',
  'Label4',
  'Label5',
  'Label9',
  'Label7',
  'Label11',
  'Label6',
  'Label12',
  'Label8',
  'Text1',
  'Command2',
];

// A point in each one-pixel overlap, relative to the window, and what must lie on top there;
// and points in the gaps of the answer row, which show the window.
export const OVERLAPS = [
  [304.5, 90, 'Label5'], // over Label4
  [72.5, 370, 'Label9'], // over Label7
  [72.5, 410, 'Label12'], // over Label6
  [144.5, 370, 'Text2'], // over Label10
  [144.5, 410, 'Text1'], // over Label10
  [144.5, 396, 'Line2'], // over Label10
  [120, 395, 'Label11'], // over Label10 and Line1
  [304.5, 370, 'Command2'], // over Label8
  [200, 370, 'Form1'],
  [170, 393, 'Form1'],
];

export const mark = (page) => page.locator('#Label8').textContent();
export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? null);

// Types into the box the question leaves to the pupil and walks to the judge button with Enter,
// as the keyboard path of each mode goes; the last Enter judges.
export async function answerByKeyboard(page, text) {
  const q = await question(page);
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
  if (q.mode === 2) await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
}

export async function rightAnswer(page) {
  const q = await question(page);
  const f = fraction(q.angle);
  return String(q.mode === 1 ? f.numerator : f.denominator);
}
