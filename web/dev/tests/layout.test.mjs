// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The page against the window's layout: every control's box, colours, font and caption, the
// stacking where controls overlap, the scale on larger screens, and the keyboard order.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  BOXES, OVERLAPS, SHOWN_AT_START, SITE, answerByKeyboard, fraction, openDrill, question, useChromium,
} from './support.mjs';

const YELLOW = 'rgb(255, 255, 0)';
const RED = 'rgb(255, 0, 0)';
const BLACK = 'rgb(0, 0, 0)';
const G = 'Drill Gothic';
const P = 'Drill PGothic';

// Back and text colour; face, size, weight and alignment; the caption the control starts with.
// (The boxes: BOXES.)
const LOOK = {
  Text2: [YELLOW, BLACK, G, 29, 400, 'center'],
  Text1: [YELLOW, BLACK, G, 29, 400, 'center'],
  Command2: [null, null, G, 27, 400, 'center', '判定'],
  Command1: [null, null, P, 13, 400, 'center', 'ここをクリックしてスタート！'],
  Picture1: ['rgb(255, 255, 192)'],
  Image2: [],
  Image1: [],
  Label12: [YELLOW, BLACK, G, 29, 400, 'center', '°'],
  Label11: [YELLOW, BLACK, G, 29, 700, 'center', '='],
  Line2: [BLACK],
  Label9: [YELLOW, RED, G, 29, 700, 'center', '？'],
  Label10: [YELLOW],
  Line1: [BLACK],
  Label8: [YELLOW, RED, G, 73, 700, 'center', '？'],
  Label7: [YELLOW, BLACK, G, 29, 400, 'center', '°'],
  Label6: [YELLOW, BLACK, G, 29, 400, 'center', ' 360'],
  Label5: [YELLOW, RED, P, 29, 400, 'right', ''],
  Label4: [YELLOW, BLACK, P, 29, 400, 'center', '１発クリア'],
  Label2: [RED, BLACK, P, 32, 400, 'center', '第１問'],
};
const LAYOUT = Object.fromEntries(Object.entries(LOOK).map(([name, look]) => [name, [BOXES[name], ...look]]));

// What the page shows of each control: its box relative to the window, style and caption.
function rendered(page, name) {
  return page.evaluate((name) => {
    const element = document.getElementById(name);
    const root = document.getElementById('Form1').getBoundingClientRect();
    const box = element.getBoundingClientRect();
    const style = getComputedStyle(element);
    return {
      box: [box.left - root.left, box.top - root.top, box.width, box.height],
      shown: element.checkVisibility(),
      back: style.backgroundColor,
      fore: style.color,
      family: style.fontFamily,
      size: parseFloat(style.fontSize),
      weight: Number(style.fontWeight),
      align: style.textAlign,
      caption: element.tagName === 'INPUT' ? element.value : element.textContent,
    };
  }, name);
}

// The face Chromium drew a control's text with, from its own font machinery.
async function drawnFaces(page, name) {
  const cdp = await page.context().newCDPSession(page);
  const { root } = await cdp.send('DOM.getDocument');
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: `#${name}` });
  await cdp.send('CSS.enable');
  const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
  await cdp.detach();
  return fonts.map((f) => f.familyName);
}

async function checkLayout(page, names) {
  for (const name of names) {
    const [box, back, fore, face, size, weight, align] = LAYOUT[name];
    const r = await rendered(page, name);
    assert.ok(r.shown, `${name} is shown`);
    assert.deepEqual(r.box, box, `${name}'s box`);
    if (back) assert.equal(r.back, back, `${name}'s back colour`);
    if (fore) assert.equal(r.fore, fore, `${name}'s text colour`);
    if (face) {
      assert.ok(r.family.startsWith(`"${face}"`), `${name}'s font ${r.family}`);
      assert.equal(r.size, size, `${name}'s font size`);
      assert.equal(r.weight, weight, `${name}'s weight`);
      assert.equal(r.align, align, `${name}'s alignment`);
    }
  }
}

const env = useChromium({ server: SITE });

// Plays until every control but the start button is on screen: a first-try clear shows the
// count, then a miss the hint group.
async function showAll(page) {
  await page.click('#Command1');
  await answerByKeyboard(page, String(fraction((await question(page)).angle).numerator));
  await answerByKeyboard(page, 'x');
}

describe('the window on a page', () => {
  test('starts with the title banner, the start button, the canvas and the credit only', async () => {
    const page = await openDrill(env.browser, env.server.url);
    assert.equal(await page.title(), 'ミルポコ…割合を当てよう！');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
    await checkLayout(page, ['Command1', 'Picture1', 'Image2', 'Image1']);
    for (const [name, [, , , , , , , caption]] of Object.entries(LAYOUT)) {
      const r = await rendered(page, name);
      assert.equal(r.shown, SHOWN_AT_START.includes(name), `${name} shown at the start`);
      if (caption !== undefined) assert.equal(r.caption, caption, `${name}'s caption`);
    }
    // The question number lies under the start button, which covers the whole row.
    assert.equal(await page.evaluate(() => document.elementFromPoint(60, 96).id), 'Command1');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Command1');
    // The light green shows where no control lies.
    assert.equal(await page.evaluate(() => document.elementFromPoint(60, 400).id), 'Form1');
    assert.equal(
      await page.evaluate(() => getComputedStyle(document.getElementById('Form1')).backgroundColor),
      'rgb(192, 255, 192)');
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('lays out every control as the table says, in the served faces', async () => {
    const page = await openDrill(env.browser, env.server.url);
    await showAll(page);
    const names = Object.keys(LAYOUT).filter((n) => n !== 'Command1');
    await checkLayout(page, names);
    const given = (await question(page)).mode === 1 ? 'Text1' : 'Text2';
    for (const name of [given, 'Command2', 'Label8', 'Label9', 'Label6', 'Label11']) {
      assert.deepEqual([...new Set(await drawnFaces(page, name))], [G], `${name} drawn in ${G}`);
    }
    for (const name of ['Label2', 'Label4', 'Label5']) {
      assert.deepEqual([...new Set(await drawnFaces(page, name))], [P], `${name} drawn in ${P}`);
    }
    await page.context().close();
  });

  test('stacks overlapping controls in table order, windowed ones in front', async () => {
    const page = await openDrill(env.browser, env.server.url);
    await showAll(page);
    for (const [x, y, name] of OVERLAPS) {
      assert.equal(await page.evaluate(([x, y]) => document.elementFromPoint(x, y).id, [x, y]), name,
        `at (${x}, ${y})`);
    }
    await page.context().close();
  });

  for (const [width, height, ratio] of [[1024, 768, 1], [820, 1180, 2], [415, 468, 2]]) {
    test(`scales as a whole to fit ${width}x${height} at ${ratio}x, centred, never cropped`, async () => {
      const page = await openDrill(env.browser, env.server.url, {
        viewport: { width, height },
        deviceScaleFactor: ratio,
      });
      const scale = Math.min(width / 415, height / 468);
      const r = await page.evaluate(() => {
        const box = document.getElementById('Form1').getBoundingClientRect();
        const canvas = document.getElementById('Picture1');
        const button = document.getElementById('Command1').getBoundingClientRect();
        return { box: [box.left, box.top, box.width, box.height], store: [canvas.width, canvas.height],
          button: [button.left - box.left, button.top - box.top, button.width, button.height] };
      });
      // Within the browser's layout unit, 1/64 pixel, once for each edge.
      const near = (a, b) => Math.abs(a - b) <= 1 / 32;
      assert.ok(near(r.box[2], 415 * scale) && near(r.box[3], 468 * scale), `size ${r.box}`);
      assert.ok(Math.abs(r.box[0] - (width - 415 * scale) / 2) <= 1, `left ${r.box[0]}`);
      assert.ok(Math.abs(r.box[1] - (height - 468 * scale) / 2) <= 1, `top ${r.box[1]}`);
      assert.ok(r.box[0] >= 0 && r.box[1] >= 0 && r.box[0] + r.box[2] <= width + 1 / 32 &&
        r.box[1] + r.box[3] <= height + 1 / 32, 'inside the viewport');
      r.button.forEach((v, i) => assert.ok(near(v, [8, 80, 401, 33][i] * scale), `button ${r.button}`));
      // As many pixels in the canvas's store as the screen gives it.
      assert.deepEqual(r.store, [Math.round(400 * scale * ratio), Math.round(233 * scale * ratio)]);
      await page.context().close();
    });
  }

  test('keeps the figure and rescales it when the window is resized', async () => {
    const page = await openDrill(env.browser, env.server.url);
    await page.click('#Command1');
    const inked = () => page.evaluate(() => {
      const c = document.getElementById('Picture1');
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      let dark = 0;
      for (let i = 0; i < data.length; i += 4) if (data[i] < 128 && data[i + 1] < 128) ++dark;
      return { dark, width: c.width };
    });
    const before = await inked();
    await page.setViewportSize({ width: 830, height: 936 });
    await page.waitForFunction(() => document.getElementById('Picture1').width === 800);
    const after = await inked();
    assert.ok(before.dark > 500, 'the figure is drawn');
    // Twice the size each way: about four times the inked pixels, drawn afresh, not stretched.
    assert.ok(after.dark > 3 * before.dark && after.dark < 5 * before.dark, `${before.dark} -> ${after.dark}`);
    await page.context().close();
  });
});

describe('the keyboard order', () => {
  test('goes by tab index and skips hidden controls', async () => {
    const page = await openDrill(env.browser, env.server.url);
    const tabs = async (n, key = 'Tab') => {
      const seen = [];
      for (let i = 0; i < n; ++i) {
        await page.keyboard.press(key);
        seen.push(await page.evaluate(() => document.activeElement?.id));
      }
      return seen;
    };
    assert.deepEqual(await tabs(1), ['Picture1']);
    await page.click('#Command1');
    await page.focus('#Picture1');
    assert.deepEqual(await tabs(3), ['Command2', 'Text1', 'Text2']);
    assert.deepEqual(await tabs(3, 'Shift+Tab'), ['Text1', 'Command2', 'Picture1']);
    await page.context().close();
  });
});
