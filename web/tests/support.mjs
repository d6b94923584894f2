// What the browser tests share: the built folders, Chromium, a served page, and the pupil's
// own arithmetic to answer with.

import { constants } from 'node:fs';
import { access } from 'node:fs/promises';
import path from 'node:path';
import { chromium } from 'playwright-core';

import { serve } from '../tools/serve.mjs';

export { serve };

// The shipped page, and the same page whose questions follow the draws given after #draws=.
export const SITE = process.env.SECTOR_DRILL_SITE;
export const TEST_SITE = process.env.SECTOR_DRILL_TEST_SITE;
if (!SITE || !TEST_SITE) {
  throw new Error('SECTOR_DRILL_SITE and SECTOR_DRILL_TEST_SITE name the built folders: run these tests with ctest');
}

// The browser a user has: CHROMIUM, else the first Chromium on PATH; never one of Playwright's.
async function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const file = path.join(dir, name);
      try {
        await access(file, constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error('no Chromium found: install chromium or set CHROMIUM');
}

// A closed network: nothing but the page's own server is reachable.
const ARGS = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];

export async function launch() {
  return chromium.launch({ executablePath: await findChromium(), args: ARGS });
}

// A browser with a profile of its own in DIR, not an incognito one, as a pupil's is.
export async function launchProfile(dir, options = {}) {
  return chromium.launchPersistentContext(dir, { executablePath: await findChromium(), args: ARGS, ...options });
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

// Until the start screen is whole: the controls built, the fonts and the pictures in.
export async function drillShown(page) {
  await page.waitForFunction(() => document.getElementById('Command1') &&
    document.fonts.status === 'loaded' && [...document.images].every((i) => i.complete));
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
// it even while the hint is hidden) and which box is given.
export async function question(page) {
  return page.evaluate(() => {
    const text1 = document.getElementById('Text1').value;
    const text2 = document.getElementById('Text2').value;
    return {
      number: Number(document.getElementById('Label2').textContent.match(/^第(\d+)問$/)?.[1]),
      angle: Number(document.getElementById('Label9').textContent),
      mode: text1 !== '' && text2 === '' ? 1 : 2,
      text1,
      text2,
      focus: document.activeElement?.id,
    };
  });
}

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
