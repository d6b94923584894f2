// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Before the start the start button lies over the question number, Label2, and must hide it
// whole: no red of Label2 anywhere in the button's box, with the focus on the button as the
// page opens and after Tab has moved it on. Each engine draws buttons its own way (WebKit with
// rounded corners and a see-through border, Firefox and Chromium with rounded corners once the
// focus ring is gone), so this is read from the pixels each one draws.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { SITE } from '../support.mjs';
import { ENGINES, focused, openDrill, useEngine } from './drill.mjs';

// Label2's red, alone or blended at an edge: red well above both green and blue. The button's
// greys, its black caption, the focus rings' blues and the window's green are not.
const reddish = ([r, g, b]) => r >= 128 && r - Math.max(g, b) >= 64;

// The pixels of the start button's box that show red, as "x,y" in CSS pixels of the window.
async function redInButton(page) {
  const [left, top, width, height, root, ratio] = await page.evaluate(() => {
    const box = document.getElementById('Command1').getBoundingClientRect();
    const form = document.getElementById('Form1').getBoundingClientRect();
    return [box.left, box.top, box.width, box.height, [form.left, form.top], devicePixelRatio];
  });
  const shot = await page.pixels();
  const red = [];
  for (let y = Math.round(top * ratio); y < Math.round((top + height) * ratio); ++y) {
    for (let x = Math.round(left * ratio); x < Math.round((left + width) * ratio); ++x) {
      if (reddish(shot.pixel(x, y))) red.push(`${x / ratio - root[0]},${y / ratio - root[1]}`);
    }
  }
  return red;
}

for (const engine of ENGINES) {
  describe(`in ${engine.name}`, () => {
    const env = useEngine(engine, { server: SITE });

    test('the start button covers the question number entirely', async () => {
      const page = await openDrill(env.browser, env.server.url);
      assert.equal(await focused(page), 'Command1');
      const focusedRed = await redInButton(page);
      await page.keys('Tab');
      assert.notEqual(await focused(page), 'Command1', 'Tab moves the focus on');
      const unfocusedRed = await redInButton(page);
      assert.deepEqual(
        { focused: focusedRed.slice(0, 8), unfocused: unfocusedRed.slice(0, 8) },
        { focused: [], unfocused: [] },
        `red in the start button's box (${focusedRed.length} and ${unfocusedRed.length} pixels)`
      );
      await page.close();
    });
  });
}
