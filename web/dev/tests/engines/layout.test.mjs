// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The page's layout in WebKit and Firefox as in Chromium: every control's box at scale 1, the
// stacking where controls overlap by a pixel, and the scale of the whole at a larger window.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { BOXES, OVERLAPS, SHOWN_AT_START, SITE } from '../support.mjs';
import { ENGINES, answerByKeyboard, openDrill, question, rightAnswer, useEngine } from './drill.mjs';

// Equal within the engines' layout units (1/64 pixel in WebKit and Chromium, 1/60 in Firefox),
// once for each edge.
function near(actual, expected, what) {
  const off = actual.some((v, i) => Math.abs(v - expected[i]) > 1 / 32);
  assert.ok(!off, `${what}: [${actual}], not [${expected}]`);
}

// Each control's box relative to the window, and whether it shows.
function boxes(page) {
  return page.evaluate((names) => {
    const root = document.getElementById('Form1').getBoundingClientRect();
    return Object.fromEntries(names.map((name) => {
      const element = document.getElementById(name);
      const box = element.getBoundingClientRect();
      return [name, { box: [box.left - root.left, box.top - root.top, box.width, box.height], shown: element.checkVisibility() }];
    }));
  }, Object.keys(BOXES));
}

// Plays until every control but the start button is on screen: a first-try clear shows the
// count, then a miss the hint group.
async function showAll(page) {
  await page.press('#Command1');
  await answerByKeyboard(page, await rightAnswer(page));
  assert.equal((await question(page)).number, 2);
  await answerByKeyboard(page, 'x');
}

for (const engine of ENGINES) {
  describe(`in ${engine.name}`, () => {
    const env = useEngine(engine, { server: SITE });

    test('lays out every control as the table says, at scale 1', async () => {
      const page = await openDrill(env.browser, env.server.url);
      const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
      assert.ok(height === 468 && width >= 415, `a viewport of ${width}x${height} shows the window at scale 1`);
      const root = await page.evaluate(() => {
        const box = document.getElementById('Form1').getBoundingClientRect();
        return [box.left, box.top, box.width, box.height];
      });
      near(root.slice(1), [0, 415, 468], 'the window');
      assert.ok(Math.abs(root[0] - (width - 415) / 2) <= 1, `the window centred, at ${root[0]}`);

      const start = await boxes(page);
      for (const [name, { box, shown }] of Object.entries(start)) {
        assert.equal(shown, SHOWN_AT_START.includes(name), `${name} shown at the start`);
        if (shown) near(box, BOXES[name], `${name}'s box at the start`);
      }
      await showAll(page);
      for (const [name, { box, shown }] of Object.entries(await boxes(page))) {
        if (name === 'Command1') continue;
        assert.ok(shown, `${name} shown`);
        near(box, BOXES[name], `${name}'s box`);
      }
      assert.deepEqual(await page.evaluate(() => window.drillErrors), []);
      await page.close();
    });

    test('stacks overlapping controls in table order, windowed ones in front', async () => {
      const page = await openDrill(env.browser, env.server.url);
      // The question number lies under the start button, which covers the whole row.
      const at = (points) => page.evaluate((points) => {
        const root = document.getElementById('Form1').getBoundingClientRect();
        return points.map(([x, y]) => document.elementFromPoint(root.left + x, root.top + y)?.id);
      }, points);
      assert.deepEqual(await at([[60, 96], [300, 96]]), ['Command1', 'Command1']);
      await showAll(page);
      assert.deepEqual(
        Object.fromEntries((await at(OVERLAPS)).map((id, i) => [`(${OVERLAPS[i][0]}, ${OVERLAPS[i][1]})`, id])),
        Object.fromEntries(OVERLAPS.map(([x, y, name]) => [`(${x}, ${y})`, name])));
      await page.close();
    });

    test('scales as a whole to fit 1024x768, centred, never cropped', async () => {
      const page = await openDrill(env.browser, env.server.url, { width: 1024, height: 768 });
      const r = await page.evaluate(() => {
        const box = document.getElementById('Form1').getBoundingClientRect();
        const canvas = document.getElementById('Picture1');
        const button = document.getElementById('Command1').getBoundingClientRect();
        return {
          viewport: [innerWidth, innerHeight],
          ratio: devicePixelRatio,
          box: [box.left, box.top, box.width, box.height],
          store: [canvas.width, canvas.height],
          button: [button.left - box.left, button.top - box.top, button.width, button.height],
        };
      });
      assert.deepEqual(r.viewport, [1024, 768]);
      const scale = Math.min(1024 / 415, 768 / 468);
      near(r.box.slice(2), [415 * scale, 468 * scale], 'the window\'s size');
      assert.ok(Math.abs(r.box[0] - (1024 - 415 * scale) / 2) <= 1, `left ${r.box[0]}`);
      assert.ok(Math.abs(r.box[1]) <= 1, `top ${r.box[1]}`);
      assert.ok(r.box[0] >= 0 && r.box[1] >= 0 && r.box[0] + r.box[2] <= 1024 + 1 / 32 &&
        r.box[1] + r.box[3] <= 768 + 1 / 32, `inside the viewport: ${r.box}`);
      near(r.button, BOXES.Command1.map((v) => v * scale), 'the start button');
      // As many pixels in the canvas's store as the screen gives it.
      assert.deepEqual(r.store, [Math.round(400 * scale * r.ratio), Math.round(233 * scale * r.ratio)]);
      await page.close();
    });
  });
}
