// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The drill inside a school's own page, in an iframe from another site (the drill on 127.0.0.1,
// the school's page on localhost, each from a server of its own): it leaves the focus where the
// school's page put it until the pupil clicks or tabs into it, says nothing to the console, gives
// the focus back to the page when the pupil tabs out of its last control, and plays at 640x480
// and in a frame as small as 320x240, every caption legible and within its box.

import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';

import { captionsInBoxes } from './pixels.mjs';
import { TEST_SITE, fraction, serve, useChromium, useScratchFolder } from './support.mjs';

const env = useChromium({ drill: TEST_SITE });
const scratch = useScratchFolder();
const WORKED = '#draws=0.9,0.118,0.83'; // 150° from 40°; the numerator asked

// The school's page: a search box that takes the focus as the page opens, the drill, and a
// button after it.
async function schoolPage(name, width, height, sandbox) {
  const file = path.join(scratch.path, `${name}.html`);
  await writeFile(
    file,
    `<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>学校のページ</title><link rel="icon" href="data:,"></head>
<body>
<input id="search" autofocus aria-label="検索">
<iframe id="drill" title="割合を当てよう！" width="${width}" height="${height}"${sandbox ? ` sandbox="${sandbox}"` : ''}
  src="${env.drill.url.replace('localhost', '127.0.0.1')}${WORKED}"></iframe>
<button id="after" type="button">次へ</button>
</body></html>`
  );
  if (!env.school) env.school = await serve(scratch.path);
  // The same loopback server, named otherwise: another site than the drill's.
  return `${env.school.url.replace('127.0.0.1', 'localhost')}${name}.html`;
}

// The school's page open with the drill started inside it; what the console said, and the frame.
async function open(name, width, height, sandbox) {
  const context = await env.browser.newContext({
    viewport: { width: 900, height: 700 },
    locale: 'ja-JP',
  });
  const page = await context.newPage();
  const said = [];
  page.on('console', (message) => {
    if (['error', 'warning'].includes(message.type())) said.push(message.text());
  });
  page.on('pageerror', (error) => said.push(error.message));
  await page.goto(await schoolPage(name, width, height, sandbox));
  const frame = page.frame({ url: /127\.0\.0\.1/ });
  await frame.waitForFunction(
    () =>
      document.documentElement.dataset.drill === 'started' &&
      [...document.images].every((i) => i.complete)
  );
  await frame.evaluate(() => document.fonts.ready);
  return { page, frame, said };
}

async function answerRight(page, frame) {
  const angle = await frame.evaluate(() => Number(document.getElementById('Label9').textContent));
  await page.keyboard.type(String(fraction(angle).numerator));
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
}

describe("in a school's page, in an iframe from another site", () => {
  for (const [name, sandbox] of [
    ['plain', null],
    ['sandboxed', 'allow-scripts allow-same-origin'],
  ]) {
    test(`${name}: takes no focus until the pupil clicks into it, and gives it back when the pupil tabs out`, async () => {
      const { page, frame, said } = await open(name, 640, 480, sandbox);
      assert.equal(
        await page.evaluate(() => document.activeElement.id),
        'search',
        "the school's page keeps its focus"
      );
      await page.keyboard.type('分数');
      assert.equal(
        await page.locator('#search').inputValue(),
        '分数',
        'and what is typed goes there'
      );
      assert.equal(
        await frame.evaluate(() => document.activeElement === document.body),
        true,
        'nothing focused in the drill'
      );

      // The pupil clicks the start button, plays a question, and tabs on out of the drill.
      await frame.click('#Command1');
      assert.equal(await frame.evaluate(() => document.activeElement.id), 'Text2');
      await answerRight(page, frame);
      await frame.waitForFunction(() => document.getElementById('Label2').textContent === '第2問');
      assert.equal(await frame.evaluate(() => document.activeElement.id), 'Text2');
      await page.keyboard.press('Tab');
      assert.equal(
        await page.evaluate(() => document.activeElement.id),
        'after',
        'Tab from the last box leaves the drill'
      );
      assert.deepEqual(said, [], 'nothing said to the console');
      await page.context().close();
    });
  }

  for (const [width, height] of [
    [640, 480],
    [320, 240],
  ]) {
    test(`at ${width}x${height}: every caption at least 10 CSS pixels and within its box; playable, scrolled to what has the focus`, async () => {
      const { page, frame, said } = await open(`size-${width}`, width, height);
      const smallest = () =>
        frame.evaluate(() =>
          Math.min(
            ...[...document.querySelectorAll('#Form1 .label, #Form1 button, #Form1 input')]
              .filter((e) => e.checkVisibility() && (e.value || e.textContent))
              .map((e) => parseFloat(getComputedStyle(e).fontSize))
          )
        );
      assert.ok(
        (await smallest()) >= 10 - 0.01,
        `the start screen's smallest caption ${await smallest()} px`
      );
      assert.deepEqual(await captionsInBoxes(frame), []);
      await frame.click('#Command1');
      // The box the pupil types into is in the frame's view.
      const inView = () =>
        frame.evaluate(() => {
          const r = document.activeElement.getBoundingClientRect();
          return r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth;
        });
      assert.ok(await inView(), "the numerator's box in view");
      await answerRight(page, frame);
      await frame.waitForFunction(() => document.getElementById('Label2').textContent === '第2問');
      assert.ok(
        (await smallest()) >= 10 - 0.01,
        `the answer row's smallest caption ${await smallest()} px`
      );
      assert.deepEqual(await captionsInBoxes(frame), []);
      assert.ok(await inView(), "the numerator's box in view again");
      assert.deepEqual(said, []);
      await page.context().close();
    });
  }
});
