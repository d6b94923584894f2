// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The figure on the canvas, read back from its backing store: where the circle, the red arc and
// the two radii fall, at the page's scale and at twice the pixel density.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { TEST_SITE, openDrill, useChromium } from './support.mjs';

// The draws of one question: the mode, the start direction in degrees and the table index of
// the angle.
const draws = (start, k, mode = 0.2) => [mode, (start / 5 + 0.5) / 72, (k - 1 + 0.5) / 22];
const address = (...questions) => `#draws=${questions.flat().join(',')}`;

// Canvas units to layout pixels.
const X = 9.899994 / 15;
const Y = 9.814273 / 15;

const env = useChromium({ server: TEST_SITE });

async function figure(url, options) {
  const page = await openDrill(env.browser, env.server.url + url, options);
  await page.keyboard.press('Enter');
  return page;
}

// The canvas's pixels, and what one layout pixel is in them.
async function pixels(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const canvas = document.getElementById('Picture1');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, base64: btoa(binary) };
  });
  const data = Buffer.from(base64, 'base64');
  const ratio = width / 400;
  const at = (x, y) => {
    const i = (Math.round(y) * width + Math.round(x)) * 4;
    return [...data.subarray(i, i + 3)];
  };
  const kind = ([r, g, b]) =>
    r > 200 && g < 90 && b < 90
      ? 'red'
      : r < 110 && g < 110 && b < 110
        ? 'ink'
        : r > 240 && g > 240 && b > 170
          ? 'paper'
          : 'edge';
  // The most telling kind in the 3 x 3 device pixels around a point given in layout pixels.
  const near = (x, y) => {
    const kinds = new Set();
    for (let dx = -1; dx <= 1; ++dx) {
      for (let dy = -1; dy <= 1; ++dy) kinds.add(kind(at(x * ratio + dx, y * ratio + dy)));
    }
    for (const k of ['red', 'ink', 'paper']) if (kinds.has(k)) return k;
    return 'edge';
  };
  return { width, height, ratio, at, kind, near };
}

// The point at a direction and distance (in layout pixels) from the figure's centre.
const centre = { x: 300 * X, y: 180 * Y };
const polar = (degrees, r) => [
  centre.x + r * Math.cos((degrees * Math.PI) / 180),
  centre.y - r * Math.sin((degrees * Math.PI) / 180),
];
const ARC = 24 * X;
const CIRCLE = 120 * X;

describe('the figure', () => {
  for (const ratio of [1, 2]) {
    test(`of the worked example, 150° from 40°, at ${ratio}x`, async () => {
      const page = await figure(address(draws(40, 19)), { deviceScaleFactor: ratio });
      assert.equal(await page.locator('#Label9').textContent(), '150');
      const p = await pixels(page);
      assert.deepEqual([p.width, p.height], [400 * ratio, 233 * ratio]);
      // The red arc runs counter-clockwise from 40° to 190°, and nowhere else.
      for (const d of [50, 90, 115, 150, 180])
        assert.equal(p.near(...polar(d, ARC)), 'red', `arc at ${d}°`);
      for (const d of [0, 270, 300, 350])
        assert.equal(p.near(...polar(d, ARC)), 'paper', `no arc at ${d}°`);
      // The whole circle, round: the same radius across and down.
      for (const d of [0, 90, 180, 270, 45, 300])
        assert.equal(p.near(...polar(d, CIRCLE)), 'ink', `circle at ${d}°`);
      assert.equal(p.near(...polar(0, CIRCLE - 6)), 'paper');
      assert.equal(p.near(...polar(0, CIRCLE + 6)), 'paper');
      // The radii end where the question's floors put them: (391, 103) and (181, 201).
      const along = (x, y, t) => [
        centre.x + t * (x * X - centre.x),
        centre.y + t * (y * Y - centre.y),
      ];
      for (const t of [0.3, 0.6, 0.95]) {
        assert.equal(p.near(...along(391, 103, t)), 'ink', `first radius at ${t}`);
        assert.equal(p.near(...along(181, 201, t)), 'ink', `second radius at ${t}`);
      }
      assert.equal(p.near(...polar(115, CIRCLE / 2)), 'paper', 'nothing is filled');
      await page.context().close();
    });
  }

  test("of an arc through 3 o'clock, 90° from 300°", async () => {
    const page = await figure(address(draws(300, 7)));
    const p = await pixels(page);
    for (const d of [310, 345, 0, 20])
      assert.equal(p.near(...polar(d, ARC)), 'red', `arc at ${d}°`);
    for (const d of [60, 120, 180, 270])
      assert.equal(p.near(...polar(d, ARC)), 'paper', `no arc at ${d}°`);
    await page.context().close();
  });

  test('with a 2-pixel pen in layout pixels, on whole device pixels', async () => {
    for (const ratio of [1, 2]) {
      const page = await figure(address(draws(0, 7)), { deviceScaleFactor: ratio });
      const p = await pixels(page);
      // Straight down through the radius at 0°, 40 pixels right of the centre.
      const x = Math.round((centre.x + 40) * ratio);
      const column = [];
      for (
        let y = Math.round((centre.y - 5) * ratio);
        y <= Math.round((centre.y + 5) * ratio);
        ++y
      ) {
        column.push(p.kind(p.at(x, y)));
      }
      assert.equal(column.filter((k) => k === 'ink').length, 2 * ratio, `at ${ratio}x: ${column}`);
      assert.ok(!column.includes('edge'), `crisp at ${ratio}x: ${column}`);
      await page.context().close();
    }
  });

  test('of a new question replaces the old one entirely', async () => {
    const page = await figure(address(draws(0, 7), draws(180, 7)));
    let p = await pixels(page);
    assert.equal(p.near(centre.x + 40, centre.y), 'ink');
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('#Label2').textContent(), '第2問');
    p = await pixels(page);
    assert.equal(p.near(centre.x + 40, centre.y), 'paper', 'the old radius is gone');
    assert.equal(p.near(centre.x - 40, centre.y), 'ink', 'the new radius at 180°');
    for (const d of [200, 250]) assert.equal(p.near(...polar(d, ARC)), 'red');
    for (const d of [20, 70])
      assert.equal(p.near(...polar(d, ARC)), 'paper', 'the old arc is gone');
    await page.context().close();
  });
});
