// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The start screen comes with the page's HTML, before any script: it is whole without
// JavaScript, it looks the same before and after the program takes it over, and a press of its
// start button before the program is ready is not lost.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { frames } from './pixels.mjs';
import { SITE, serve, startScreenShown, useChromium } from './support.mjs';

const env = useChromium();

// The page with its WebAssembly (or what `hold` matches) asked for and held back until the test
// lets it come.
async function heldPage(options = {}, hold = /\.wasm$/) {
  const server = await serve(SITE, { hold });
  const context = await env.browser.newContext({
    viewport: { width: 415, height: 468 },
    locale: 'ja-JP',
    ...options,
  });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  // Not until the load event: the program's files are preloaded while the start screen loads,
  // and one held back holds that event too.
  await page.goto(server.url, { waitUntil: 'commit' });
  await startScreenShown(page);
  // The program is asked for only after the first paint, which a busy machine can delay.
  await server.asked;
  return {
    page,
    async release() {
      server.release();
      await page.waitForFunction(() => document.documentElement.dataset.drill === 'started');
    },
    async close() {
      await context.close();
      await server.close();
    },
  };
}

const started = (page) => page.evaluate(() => document.documentElement.dataset.drill === 'started');

describe('the start screen', () => {
  test('is whole in the HTML the server sends, before any of the program has come', async () => {
    const held = await heldPage({}, /\.js$/);
    const seen = await held.page.evaluate(() => {
      const box = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];
      };
      return {
        // Asked for (heldPage waits for the server to be asked), by a preload or its script
        // element, and not come.
        program: !window.Module,
        controls: document.querySelectorAll('#Form1 > [id]').length,
        start: document.getElementById('Command1').textContent,
        boxes: ['Image2', 'Command1', 'Picture1', 'Image1'].map(box),
        canvas: getComputedStyle(document.getElementById('Picture1')).backgroundColor,
        onTop: document.elementFromPoint(60, 96).id,
        shown: [...document.querySelectorAll('#Form1 > [id]')]
          .filter((e) => e.checkVisibility())
          .map((e) => e.id),
      };
    });
    assert.ok(seen.program, 'the program asked for, not come');
    assert.equal(seen.controls, 20, 'the 19 controls and the live region');
    assert.equal(seen.start, 'ここをクリックしてスタート！');
    assert.deepEqual(seen.boxes, [
      [8, 8, 401, 65],
      [8, 80, 401, 33],
      [8, 120, 400, 233],
      [132, 438, 277, 26],
    ]);
    assert.equal(
      seen.canvas,
      'rgb(255, 255, 192)',
      'the canvas light yellow before anything draws on it'
    );
    assert.equal(seen.onTop, 'Command1');
    assert.deepEqual(seen.shown.sort(), [
      'Command1',
      'Image1',
      'Image2',
      'Label2',
      'Picture1',
      'announcer',
    ]);
    await held.close();
  });

  test('without JavaScript, is not shown: the page says the drill needs it', async () => {
    const server = await serve(SITE);
    const context = await env.browser.newContext({
      viewport: { width: 415, height: 468 },
      javaScriptEnabled: false,
    });
    const page = await context.newPage();
    await page.goto(server.url);
    assert.equal(
      await page.locator('#Form1').isVisible(),
      false,
      'no start button that does nothing'
    );
    assert.equal(
      await page.locator('noscript p').textContent(),
      'このドリルを使うには、ブラウザーの JavaScript を有効にしてください。'
    );
    assert.ok(await page.locator('noscript p').isVisible());
    await context.close();
    await server.close();
  });

  for (const [name, options] of [
    ["at the window's size", {}],
    [
      'on a tablet at twice the density',
      { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2 },
    ],
  ]) {
    test(`looks the same before and after the program takes it over, ${name}`, async () => {
      const held = await heldPage(options);
      const before = await held.page.screenshot();
      assert.equal(await started(held.page), false);
      await held.release();
      const after = await held.page.screenshot();
      assert.ok(before.equals(after), 'no shift, no flash');
      assert.deepEqual(held.page.errors, []);
      await held.close();
    });
  }
});

describe('the start button before the program is ready', () => {
  const PRESSES = [
    ['clicked', {}, (page) => page.click('#Command1')],
    ['tapped', { hasTouch: true, isMobile: true }, (page) => page.tap('#Command1')],
    ['pressed with Enter', {}, (page) => page.keyboard.press('Enter')],
    ['pressed with Space', {}, (page) => page.keyboard.press('Space')],
  ];
  for (const [how, options, press] of PRESSES) {
    test(`${how}: takes effect once the program is ready`, async () => {
      const held = await heldPage(options);
      const { page } = held;
      assert.equal(
        await page.evaluate(() => document.activeElement.id),
        'Command1',
        'the focus is on it from the start'
      );
      await press(page);
      // Two frames drawn: a click handled late, or a start done twice, has shown by then.
      await frames(page);
      assert.equal(await page.locator('#Command1').isVisible(), true, 'nothing yet');
      await held.release();
      await page.waitForFunction(() => document.getElementById('Label2').textContent === '第1問');
      assert.equal(await page.locator('#Command1').isVisible(), false);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Text2');
      assert.match(
        await page.locator('#announcer').textContent(),
        /^第1問。/,
        'and a screen reader hears it'
      );
      assert.deepEqual(page.errors, []);
      await held.close();
    });
  }

  test('pressed again and again: starts once', async () => {
    const held = await heldPage();
    for (let i = 0; i < 3; ++i) await held.page.click('#Command1');
    await held.release();
    await held.page.waitForFunction(
      () => document.getElementById('Label2').textContent === '第1問'
    );
    await held.page.keyboard.type('7');
    await frames(held.page);
    // A second start would have set question 1 again and emptied the box.
    assert.equal(await held.page.locator('#Text2').inputValue(), '7');
    await held.close();
  });
});
