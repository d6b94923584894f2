// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Two fullwidth digits, as a Japanese input method commits them in its usual mode, drawn whole in
// either answer box, in every engine, at every size the page takes: the window's own, a laptop's,
// a phone's, the least scale and twice the pixel density (where the engine's driver sets it).
// Typed through the engine's real input path: Chromium's input method commit, elsewhere the
// driver's key input of each character. Read in the pixels on the screen: the ink in the box is
// two digits, neither touching the box's edges, each as wide as the same text drawn unclipped.
// The box keeps its place and size; a text that fits keeps the table's size.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { frames, overlay, viewPixels } from '../pixels.mjs';
import { TEST_SITE } from '../support.mjs';
import { ENGINES, WORKED, openDrill, useEngine } from './drill.mjs';

const SIZES = [
  { width: 415, height: 468 },
  { width: 1024, height: 768 },
  { width: 360, height: 640 },
  // Too low for the window at its least scale: the page scrolls.
  { width: 447, height: 300 },
  { width: 415, height: 468, ratio: 2, needs: 'density' },
];

// The box's place and size, and its text's face and size.
const boxOf = (page, id) =>
  page.evaluate((id) => {
    const e = document.getElementById(id);
    const r = e.getBoundingClientRect();
    const style = getComputedStyle(e);
    return {
      box: [r.left, r.top, r.width, r.height],
      face: style.fontFamily,
      size: parseFloat(style.fontSize),
    };
  }, id);

// The runs of device-pixel columns inside the box that hold dark ink (the black text on the
// yellow), each [first, end), from the box's left edge, and how many columns the box has.
async function inkRuns(page, id) {
  const [left, top, width, height] = (await boxOf(page, id)).box;
  const pixels = await viewPixels(page);
  const r = pixels.ratio;
  const x0 = Math.ceil(left * r);
  const x1 = Math.floor((left + width) * r);
  const runs = [];
  for (let x = x0; x < x1; ++x) {
    let dark = false;
    for (let y = Math.ceil(top * r); y < Math.floor((top + height) * r) && !dark; ++y)
      dark = pixels.at(x, y)[1] < 128;
    if (!dark) continue;
    const last = runs[runs.length - 1];
    if (last && last[1] === x - x0) last[1] += 1;
    else runs.push([x - x0, x - x0 + 1]);
  }
  return { runs, columns: x1 - x0 };
}

for (const engine of ENGINES) {
  describe(`in ${engine.name}`, () => {
    const env = useEngine(engine, { testSite: TEST_SITE });

    for (const size of SIZES.filter((s) => !s.needs || engine[s.needs])) {
      const { width, height, ratio = 1 } = size;
      test(`shows "３６" whole in both boxes at ${width}x${height}${ratio > 1 ? ` at ${ratio}x` : ''}`, async () => {
        const page = await openDrill(env.browser, env.testSite.url + WORKED, size);
        await page.keys('Space');
        // No caret in the pictures, which blinks.
        const noCaret = await overlay(page, '#Form1 input { caret-color: transparent !important }');
        for (const id of ['Text2', 'Text1']) {
          await page.evaluate((id) => {
            const box = document.getElementById(id);
            box.value = '';
            box.scrollIntoView({ block: 'center', inline: 'center' });
            box.focus();
          }, id);
          const table = await boxOf(page, id);
          await page.commit('36');
          assert.deepEqual(
            await boxOf(page, id),
            table,
            `${id} keeps the table's size for halfwidth digits`
          );
          await page.evaluate((id) => {
            document.getElementById(id).value = '';
          }, id);
          await page.commit('３６');
          assert.equal(await page.evaluate((id) => document.getElementById(id).value, id), '３６');
          const fitted = await boxOf(page, id);
          assert.deepEqual(fitted.box, table.box, `${id} keeps its place and size`);
          await frames(page);
          const shown = await inkRuns(page, id);

          // The same text unclipped: the box three times as wide about its centre, alone.
          const [, , w] = table.box;
          const wide = await overlay(
            page,
            `#Form1 > :not(#${id}) { visibility: hidden !important }
            #${id} { width: ${3 * w}px !important; margin-left: ${-w}px !important }`
          );
          const whole = await inkRuns(page, id);
          await wide();
          assert.equal(
            whole.runs.length,
            2,
            `two digits drawn unclipped: ${JSON.stringify(whole.runs)}`
          );
          const what = `${id} at ${width}x${height}: ${JSON.stringify(shown.runs)} in ${shown.columns} columns, whole ${JSON.stringify(whole.runs)}`;
          assert.equal(shown.runs.length, 2, `two digits: ${what}`);
          assert.ok(
            shown.runs[0][0] > 0 && shown.runs[1][1] < shown.columns,
            `clear of the box's edges: ${what}`
          );
          for (let i = 0; i < 2; ++i) {
            const [a, b] = [shown.runs[i], whole.runs[i]];
            assert.ok(
              Math.abs(a[1] - a[0] - (b[1] - b[0])) <= 1,
              `digit ${i + 1} as wide as drawn whole: ${what}`
            );
          }
          // Fitted, in the table's face, smaller only as far as it must be.
          assert.equal(fitted.face, table.face, `${id} keeps its face`);
          assert.ok(
            fitted.size < table.size && fitted.size >= 0.75 * table.size,
            `${id}'s text at ${fitted.size} of ${table.size} px`
          );
        }
        await noCaret();
        assert.deepEqual(await page.errors(), []);
        await page.close();
      });
    }
  });
}
