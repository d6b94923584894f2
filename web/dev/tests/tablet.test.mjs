// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The drill on a tablet, answered through the on-screen keyboard: the boxes ask for the number
// keyboard, and with the keyboard up the figure, both boxes and 判定 stay in view, smaller,
// centred in what is left; the drill grows back when the keyboard goes, and the focused box
// keeps its focus and its text through every change, a turn of the tablet too.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { iPadKeyboard } from './ipad_keyboard.mjs';
import { TEST_SITE, fraction, openDrill, question, useChromium } from './support.mjs';

const env = useChromium({ server: TEST_SITE });
const WORKED = '#draws=0.9,0.118,0.83'; // 150° from 40°; mode 2 from question 11
const IN_VIEW = ['Picture1', 'Text1', 'Text2', 'Command2'];

// What the pupil sees: the visible area, the drill's box, and each control that must stay in
// view, in CSS pixels of the page.
function view(page) {
  return page.evaluate((names) => {
    const v = window.visualViewport;
    const seen = { top: v.pageTop, left: v.pageLeft, width: v.width, height: v.height };
    const rect = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return {
        left: r.left + scrollX,
        top: r.top + scrollY,
        right: r.right + scrollX,
        bottom: r.bottom + scrollY,
      };
    };
    return {
      seen,
      drill: rect('Form1'),
      controls: Object.fromEntries(names.map((n) => [n, rect(n)])),
    };
  }, IN_VIEW);
}

const round = (v) => Math.round(v);
function inside(v) {
  const { seen } = v;
  for (const [name, r] of Object.entries(v.controls)) {
    assert.ok(
      r.left >= seen.left - 0.5 &&
        r.right <= seen.left + seen.width + 0.5 &&
        r.top >= seen.top - 0.5 &&
        r.bottom <= seen.top + seen.height + 0.5,
      `${name} (${round(r.top)} to ${round(r.bottom)}) within the visible ${round(seen.top)} to ${round(seen.top + seen.height)}`
    );
  }
}
// The drill as large as what is visible allows, centred in it.
function fitted(v) {
  const { seen, drill } = v;
  const scale = Math.min(seen.width / 415, seen.height / 468);
  const near = (a, b, what) => assert.ok(Math.abs(a - b) <= 0.05, `${what}: ${a} against ${b}`);
  near(drill.right - drill.left, 415 * scale, 'width');
  near(drill.bottom - drill.top, 468 * scale, 'height');
  near(drill.left - seen.left, (seen.width - 415 * scale) / 2, 'left');
  near(drill.top - seen.top, (seen.height - 468 * scale) / 2, 'top');
}

async function keyboardUp(page, up = true) {
  await page.waitForFunction((up) => (window.keyboardHeight?.() ?? 0) > 0 === up, up);
  await page.evaluate(() => new Promise(requestAnimationFrame));
}

const iPad = (width, height) => ({
  viewport: { width, height },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
});

describe('the answer boxes', () => {
  test('ask for the number keyboard, and still take whatever is typed', async () => {
    const page = await openDrill(env.browser, env.server.url + WORKED, iPad(810, 1080));
    assert.deepEqual(
      await page.evaluate(() =>
        ['Text1', 'Text2'].map((id) => document.getElementById(id).inputMode)
      ),
      ['numeric', 'numeric']
    );
    await page.tap('#Command1');
    await page.keyboard.type('５ａ');
    assert.equal(await page.locator('#Text2').inputValue(), '５ａ');
    await page.context().close();
  });
});

describe('on an iPad, with the on-screen keyboard', () => {
  for (const [turn, width, height, keyboard] of [
    ['portrait', 810, 1080, 320],
    ['landscape', 1080, 810, 400],
  ]) {
    test(`in ${turn}: the figure, both boxes and 判定 stay in view; full size again when it goes`, async () => {
      const context = await env.browser.newContext({ ...iPad(width, height), locale: 'ja-JP' });
      await context.addInitScript(iPadKeyboard, { portrait: 320, landscape: 400 });
      const page = await context.newPage();
      await page.goto(env.server.url + WORKED);
      await page.waitForFunction(() => document.documentElement.dataset.drill === 'started');
      const full = await view(page);
      fitted(full);

      // The start puts the focus in the numerator's box: the keyboard comes up.
      await page.tap('#Command1');
      await keyboardUp(page);
      const up = await view(page);
      assert.equal(up.seen.height, height - keyboard);
      inside(up);
      fitted(up);
      assert.ok(up.drill.right - up.drill.left < full.drill.right - full.drill.left, 'smaller');
      // The canvas's store follows the smaller figure.
      assert.equal(
        await page.evaluate(() => document.getElementById('Picture1').width),
        Math.round(400 * Math.min(width / 415, (height - keyboard) / 468) * 2)
      );

      // A whole question by touch with the keyboard up.
      await page.keyboard.type('4');
      assert.deepEqual(
        await page.evaluate(() => [
          document.activeElement.id,
          document.getElementById('Text2').value,
        ]),
        ['Text2', '4'],
        'the box keeps its focus and text'
      );
      await page.tap('#Command2');
      assert.equal(await page.locator('#Label8').textContent(), '×');
      await keyboardUp(page);
      inside(await view(page));
      await page.keyboard.type(String(fraction((await question(page)).angle).numerator));
      await page.tap('#Command2');
      assert.equal(await page.locator('#Label8').textContent(), '○');
      assert.equal((await question(page)).number, 2);
      await keyboardUp(page);
      inside(await view(page));

      // The keyboard put away: full size again.
      await page.evaluate(() => document.activeElement.blur());
      await keyboardUp(page, false);
      const down = await view(page);
      fitted(down);
      assert.deepEqual(down.drill, full.drill);
      await context.close();
    });
  }

  test('keeps the focused box, its text and the view through a turn of the tablet', async () => {
    const context = await env.browser.newContext({ ...iPad(810, 1080), locale: 'ja-JP' });
    await context.addInitScript(iPadKeyboard, { portrait: 320, landscape: 400 });
    const page = await context.newPage();
    await page.goto(env.server.url + WORKED);
    await page.waitForFunction(() => document.documentElement.dataset.drill === 'started');
    await page.tap('#Command1');
    await keyboardUp(page);
    await page.keyboard.type('12');
    await page.setViewportSize({ width: 1080, height: 810 });
    await page.waitForFunction(() => window.keyboardHeight() === 400);
    await page.evaluate(() => new Promise(requestAnimationFrame));
    const turned = await view(page);
    inside(turned);
    fitted(turned);
    assert.deepEqual(
      await page.evaluate(() => [
        document.activeElement.id,
        document.getElementById('Text2').value,
      ]),
      ['Text2', '12']
    );
    await context.close();
  });
});

describe('on an Android tablet, whose keyboard resizes the page', () => {
  test('the figure, both boxes and 判定 stay in view, and the drill grows back', async () => {
    const [width, height, keyboard] = [800, 1280, 420];
    const page = await openDrill(env.browser, env.server.url + WORKED, {
      viewport: { width, height },
      deviceScaleFactor: 2,
      isMobile: true,
      hasTouch: true,
    });
    assert.match(
      await page.evaluate(() => document.querySelector('meta[name=viewport]').content),
      /interactive-widget=resizes-content/
    );
    const full = await view(page);
    await page.tap('#Command1');
    // Chrome for Android with interactive-widget=resizes-content: the page itself gets shorter.
    await page.setViewportSize({ width, height: height - keyboard });
    await page.evaluate(() => new Promise(requestAnimationFrame));
    const up = await view(page);
    inside(up);
    fitted(up);
    await page.keyboard.type('5');
    await page.tap('#Command2');
    assert.equal(await page.locator('#Label8').textContent(), '○');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Text2');
    await page.setViewportSize({ width, height });
    await page.evaluate(() => new Promise(requestAnimationFrame));
    assert.deepEqual((await view(page)).drill, full.drill);
    await page.context().close();
  });
});
