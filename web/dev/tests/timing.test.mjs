// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Nothing on the page runs against the clock, in Chromium, whose driver moves the page's clock on:
// with hours passed at a question with the pupil's digits typed and not yet judged, after a miss,
// and with the closing message up, nothing on the page changes. The drill has no time limit, no
// timeout for a pupil who does nothing and loses no answer to one, and changes what it shows only
// when the pupil asks: the next question on a right answer, the closing message on the last one,
// and the end of the run only once the message is dismissed.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { DENOMINATOR_GIVEN_UP_TO, LAST_QUESTION } from './quiz_facts.mjs';
import { TEST_SITE, answerByKeyboard, drillShown, useChromium } from './support.mjs';

const env = useChromium({ server: TEST_SITE });
// Every question 150° from 40°; the numerator given once the denominator no longer is.
const WORKED = '#draws=0.9,0.118,0.83';
const HOURS = '08:00:00';

// All that a pupil sees and a screen reader is told, at once.
const everything = (page) =>
  page.evaluate(() => ({
    drill: document.getElementById('Form1')?.innerHTML,
    boxes: Object.fromEntries(
      [...document.querySelectorAll('#Form1 input')].map((box) => [box.id, box.value])
    ),
    focus: document.activeElement?.id || document.activeElement?.textContent,
    said: document.getElementById('announcer')?.textContent,
    message: document.querySelector('dialog')?.open ?? null,
  }));

// What the page shows a second after a step, once its frames are drawn: the page's clock, in the
// driver's hands, moves only when it is moved.
async function settled(page) {
  await page.clock.runFor(1000);
  return everything(page);
}

// The clock moved on by hours, every timer due in them run; then what the page shows again.
async function hoursLater(page) {
  await page.clock.fastForward(HOURS);
  return settled(page);
}

test('waits for the pupil at every step, whatever time passes, and ends only when the pupil asks', async () => {
  const context = await env.browser.newContext({
    viewport: { width: 415, height: 468 },
    locale: 'ja-JP',
  });
  await context.clock.install();
  const page = await context.newPage();
  await page.goto(env.server.url + WORKED);
  await drillShown(page);
  let before = await settled(page);
  assert.deepEqual(await hoursLater(page), before, 'the start screen');

  await page.keyboard.press('Space');
  await page.keyboard.type('5');
  before = await settled(page);
  assert.deepEqual(before.boxes, { Text1: '12', Text2: '5' });
  assert.deepEqual(await hoursLater(page), before, 'a question, answered and not judged');

  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  await answerByKeyboard(page, '7');
  before = await settled(page);
  assert.match(before.said, /^不正解。/);
  assert.deepEqual(await hoursLater(page), before, 'after a miss, the hint shown');

  for (let n = 2; n <= LAST_QUESTION; ++n)
    await answerByKeyboard(page, n <= DENOMINATOR_GIVEN_UP_TO ? '5' : '12');
  before = await settled(page);
  assert.equal(before.message, true);
  assert.deepEqual(await hoursLater(page), before, 'the closing message, up until it is dismissed');

  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('#Form1, dialog'));
  await context.close();
});
