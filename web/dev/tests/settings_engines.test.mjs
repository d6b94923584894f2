// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// What a pupil's own settings do to the page, in every engine, as far as the engines' drivers
// reach: WCAG's text spacing cuts or covers no caption, mark or digit, and moves none; the focus
// ring is two of the window's pixels thick at every scale; and inside a school's page from another
// site the drill takes no focus until the pupil tabs into it, and gives it back on the way out.
// (Forced colours, the browser's zoom, a minimum font size and printing: settings.test.mjs, in
// Chromium, whose driver can set them.)

import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';

import { TEXT_SPACING, contrast, frames, ink, overlay, viewPixels } from './pixels.mjs';
import {
  ENGINES,
  WORKED,
  answerByKeyboard,
  openDrill,
  question,
  useEngine,
} from './scenarios/drill.mjs';
import { CAPTIONED, TEST_SITE, fraction, serve, useScratchFolder } from './support.mjs';

const scratch = useScratchFolder();

// Every caption shown: a first-try clear brings the count, a miss the hint; the focus then on 判定.
async function showEverything(page) {
  await page.keys('Space');
  await answerByKeyboard(page, String(fraction((await question(page)).angle).numerator));
  await answerByKeyboard(page, '123');
  await page.keys('Enter');
  await frames(page);
}

for (const engine of ENGINES) {
  describe(`in ${engine.name}`, () => {
    const env = useEngine(engine, { testSite: TEST_SITE });

    test("WCAG's text spacing cuts, covers and moves no caption, mark or digit", async () => {
      const page = await openDrill(env.browser, env.testSite.url + WORKED, {
        width: 830,
        height: 936,
      });
      await showEverything(page);
      const plain = {};
      for (const id of CAPTIONED) plain[id] = await ink(page, id);
      const off = await overlay(page, TEXT_SPACING);
      for (const id of CAPTIONED) {
        const spaced = await ink(page, id);
        const alone = await ink(page, id, { alone: true });
        assert.ok(
          spaced.count >= 0.9 * plain[id].count,
          `${id}: ${spaced.count} of ${plain[id].count} pixels of ink`
        );
        assert.ok(
          spaced.count >= 0.99 * alone.count,
          `${id}: ${spaced.count} pixels of ink shown of ${alone.count}`
        );
        const middle = (ink) => (ink.box[1] + ink.box[3]) / 2;
        assert.ok(
          Math.abs(middle(spaced) - middle(plain[id])) <= 2,
          `${id}'s ink moved from ${middle(plain[id])} to ${middle(spaced)}`
        );
      }
      await off();
      assert.deepEqual(await page.errors(), []);
      await page.close();
    });

    // A page for each size. WebKit's window made smaller than its driver opens it loses the
    // focus, and with it the ring (and its viewport stays 447 pixels wide at the least).
    for (const [width, height] of engine.name === 'WebKit'
      ? [[830, 936]]
      : [
          [830, 936],
          [415, 468],
        ]) {
      test(`the focus ring at ${width}x${height} is two of the window's pixels thick`, async () => {
        const page = await openDrill(env.browser, env.testSite.url + WORKED, { width, height });
        await showEverything(page);
        const [w, h] = await page.evaluate(() => [innerWidth, innerHeight]);
        const scale = Math.min(w / 415, h / 468);
        const b = await page.evaluate(() => {
          const r = document.getElementById('Command2').getBoundingClientRect();
          return { right: r.right, middle: r.top + r.height / 2 };
        });
        // To 判定 by the keyboard, back from the box after it, and on to the box again.
        await page.focus('#Text1');
        await page.keys('Shift+Tab');
        await frames(page);
        const focused = await viewPixels(page);
        await page.keys('Tab');
        await frames(page);
        const plain = await viewPixels(page);
        let thickness = 0;
        const y = Math.round(b.middle * focused.ratio);
        for (
          let x = Math.round(b.right * focused.ratio);
          x < Math.min(focused.width, (b.right + 12) * focused.ratio);
          ++x
        ) {
          if (contrast(focused.at(x, y), plain.at(x, y)) >= 3) ++thickness;
          else if (thickness) break;
        }
        thickness /= focused.ratio;
        assert.ok(
          thickness >= Math.max(2, 2 * scale) - 1,
          `at ${w}x${h}: ${thickness} CSS pixels thick`
        );
        await page.close();
      });
    }

    test("in a school's page from another site: no focus taken, Tab goes in and out again", async () => {
      const file = path.join(scratch.path, `school-${engine.name}.html`);
      const drill = env.testSite.url.replace('localhost', '127.0.0.1');
      await writeFile(
        file,
        `<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>学校のページ</title><link rel="icon" href="data:,"></head>
<body><input id="search" autofocus aria-label="検索">
<iframe id="drill" title="割合を当てよう！" width="640" height="480" src="${drill}${WORKED}"></iframe>
<button id="after" type="button">次へ</button></body></html>`
      );
      env.school ??= await serve(scratch.path);
      const page = await env.browser.newPage({ width: 900, height: 700 });
      await page.goto(`${env.school.url.replace('127.0.0.1', 'localhost')}${path.basename(file)}`);
      // Once the drill's program has started inside the frame, which is when it would take the
      // focus, the focus is still the school's page's.
      const frame = await page.frame('#drill');
      await frame.waitFor(() => document.documentElement.dataset.drill === 'started', null, {
        what: 'the drill started',
      });
      assert.equal(
        await page.evaluate(() => document.activeElement?.id),
        'search',
        "the school's page keeps the focus while the drill starts"
      );
      await page.type('ab');
      assert.deepEqual(
        await page.evaluate(() => [
          document.activeElement.id,
          document.getElementById('search').value,
        ]),
        ['search', 'ab'],
        'and what is typed goes there'
      );
      // In through the start button and the figure, and out to the page's own button.
      const path_ = [];
      for (let i = 0; i < 3; ++i) {
        await page.keys('Tab');
        path_.push(await page.evaluate(() => document.activeElement.id));
      }
      assert.deepEqual(path_, ['drill', 'drill', 'after']);
      await page.close();
    });
  });
}
