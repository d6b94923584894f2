// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The page against the window's layout, in every engine: every control's box at scale 1 against
// the fixture, its colours, face and caption against the fixture beside it, the stacking where
// controls overlap by a pixel, the scale of the whole on larger screens (at twice the pixel
// density where the engine can set it), and the figure drawn afresh when the window is resized.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';

import { BOXES, OVERLAPS, SITE } from '../support.mjs';
import {
  ENGINES,
  answerByKeyboard,
  openDrill,
  question,
  rightAnswer,
  useEngine,
} from './drill.mjs';

// The page's faces for the table's: its subsets of IPA Gothic, and for the platform's dialog font
// the proportional one at 10 points, the browser's own size for a button's text.
const FACES = { Gothic: 'Drill Gothic', PGothic: 'Drill PGothic', default: 'Drill PGothic' };
const DIALOG_FONT_PIXELS = 13;
const ALIGN = { centre: 'center', right: 'right' };

// Each control's look from the fixture every front-end's tests read, tests/layout_look.txt, as the
// page's computed style writes it: back and text colour (for a line, its colour is its back's),
// face, size, weight and alignment, whether it shows at the start, and its caption. Null where
// the fixture leaves it to the platform.
const LOOK = Object.fromEntries(
  readFileSync(new URL('../../../../tests/layout_look.txt', import.meta.url), 'utf8')
    .split('\n')
    .filter((line) => line.trim() && !line.startsWith('#'))
    .map((line) => {
      const [, name, back, fore, face, px, weight, align, shown, caption] = line.match(
        /^(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s+(-|"[^"]*")\s*$/
      );
      const colour = (hex) =>
        hex === '-'
          ? null
          : `rgb(${[0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(', ')})`;
      const isLine = name.startsWith('Line');
      return [
        name,
        {
          back: isLine ? colour(fore) : colour(back),
          fore: isLine ? null : colour(fore),
          face: FACES[face] ?? null,
          size: px === '-' ? (face === 'default' ? DIALOG_FONT_PIXELS : null) : Number(px),
          weight: weight === '-' ? null : Number(weight),
          align: ALIGN[align] ?? null,
          shown: shown === 'yes',
          caption: caption === '-' ? undefined : caption.slice(1, -1),
        },
      ];
    })
);
assert.deepEqual(
  Object.keys(LOOK).sort(),
  Object.keys(BOXES).sort(),
  'a look for every box of the fixture'
);

// What the page shows of every control: its box relative to the window, style and caption.
function rendered(page) {
  return page.evaluate((names) => {
    const root = document.getElementById('Form1').getBoundingClientRect();
    return Object.fromEntries(
      names.map((name) => {
        const element = document.getElementById(name);
        const box = element.getBoundingClientRect();
        const style = getComputedStyle(element);
        return [
          name,
          {
            box: [box.left - root.left, box.top - root.top, box.width, box.height],
            shown: element.checkVisibility(),
            back: style.backgroundColor,
            fore: style.color,
            family: style.fontFamily,
            size: parseFloat(style.fontSize),
            weight: Number(style.fontWeight),
            align: style.textAlign,
            caption: element.tagName === 'INPUT' ? element.value : element.textContent,
          },
        ];
      })
    );
  }, Object.keys(BOXES));
}

// Equal within the engines' layout units (1/64 pixel in WebKit and Chromium, 1/60 in Firefox),
// once for each edge.
function near(actual, expected, what) {
  assert.ok(
    actual.every((v, i) => Math.abs(v - expected[i]) <= 1 / 32),
    `${what}: [${actual}], not [${expected}]`
  );
}

function checkLayout(r, name) {
  const { back, fore, face, size, weight, align } = LOOK[name];
  assert.ok(r.shown, `${name} is shown`);
  near(r.box, BOXES[name], `${name}'s box`);
  if (back) assert.equal(r.back, back, `${name}'s back colour`);
  if (fore) assert.equal(r.fore, fore, `${name}'s text colour`);
  if (face) {
    assert.ok(r.family.startsWith(`"${face}"`), `${name}'s font ${r.family}`);
    near([r.size], [size], `${name}'s font size`);
    assert.equal(r.weight, weight, `${name}'s weight`);
    assert.equal(r.align, align, `${name}'s alignment`);
  }
}

// The ids at points given relative to the window.
const at = (page, points) =>
  page.evaluate((points) => {
    const root = document.getElementById('Form1').getBoundingClientRect();
    return points.map(([x, y]) => document.elementFromPoint(root.left + x, root.top + y)?.id);
  }, points);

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

    test('starts with the title banner, the start button, the canvas and the credit only, at scale 1', async () => {
      const page = await openDrill(env.browser, env.server.url);
      assert.equal(await page.evaluate(() => document.title), 'ミルポコ…割合を当てよう！');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
      // WebKitGTK keeps a viewport at least 447 pixels wide: the window is centred in it.
      const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
      assert.ok(
        height === 468 && width >= 415,
        `a viewport of ${width}x${height} shows the window at scale 1`
      );
      const root = await page.evaluate(() => {
        const box = document.getElementById('Form1').getBoundingClientRect();
        return [box.left, box.top, box.width, box.height];
      });
      near(root.slice(1), [0, 415, 468], 'the window');
      assert.ok(Math.abs(root[0] - (width - 415) / 2) <= 1, `the window centred, at ${root[0]}`);

      for (const [name, r] of Object.entries(await rendered(page))) {
        assert.equal(r.shown, LOOK[name].shown, `${name} shown at the start`);
        if (r.shown && name !== 'Label2') checkLayout(r, name);
        const caption = LOOK[name].caption;
        if (caption !== undefined) assert.equal(r.caption, caption, `${name}'s caption`);
      }
      // The question number lies under the start button, which covers the whole row and has the
      // focus; the light green shows where no control lies.
      assert.deepEqual(
        await at(page, [
          [60, 96],
          [300, 96],
          [60, 400],
        ]),
        ['Command1', 'Command1', 'Form1']
      );
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Command1');
      assert.equal(
        await page.evaluate(
          () => getComputedStyle(document.getElementById('Form1')).backgroundColor
        ),
        'rgb(192, 255, 192)'
      );
      assert.deepEqual(await page.errors(), []);
      await page.close();
    });

    test('lays out every control as the table says, in its colours and faces', async () => {
      const page = await openDrill(env.browser, env.server.url);
      await showAll(page);
      for (const [name, r] of Object.entries(await rendered(page)))
        if (name !== 'Command1') checkLayout(r, name);
      assert.deepEqual(await page.errors(), []);
      await page.close();
    });

    test('stacks overlapping controls in table order, windowed ones in front', async () => {
      const page = await openDrill(env.browser, env.server.url);
      await showAll(page);
      assert.deepEqual(
        Object.fromEntries(
          (await at(page, OVERLAPS)).map((id, i) => [`(${OVERLAPS[i][0]}, ${OVERLAPS[i][1]})`, id])
        ),
        Object.fromEntries(OVERLAPS.map(([x, y, name]) => [`(${x}, ${y})`, name]))
      );
      await page.close();
    });

    const screens = [
      [1024, 768, 1],
      [820, 1180, 2],
      [415, 468, 2],
    ].filter(([, , ratio]) => ratio === 1 || engine.density);
    for (const [width, height, ratio] of screens) {
      test(`scales as a whole to fit ${width}x${height} at ${ratio}x, centred, never cropped`, async () => {
        const page = await openDrill(env.browser, env.server.url, { width, height, ratio });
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
        assert.deepEqual([...r.viewport, r.ratio], [width, height, ratio]);
        const scale = Math.min(width / 415, height / 468);
        near(r.box.slice(2), [415 * scale, 468 * scale], "the window's size");
        assert.ok(Math.abs(r.box[0] - (width - 415 * scale) / 2) <= 1, `left ${r.box[0]}`);
        assert.ok(Math.abs(r.box[1] - (height - 468 * scale) / 2) <= 1, `top ${r.box[1]}`);
        assert.ok(
          r.box[0] >= 0 &&
            r.box[1] >= 0 &&
            r.box[0] + r.box[2] <= width + 1 / 32 &&
            r.box[1] + r.box[3] <= height + 1 / 32,
          `inside the viewport: ${r.box}`
        );
        near(
          r.button,
          BOXES.Command1.map((v) => v * scale),
          'the start button'
        );
        // As many pixels in the canvas's store as the screen gives it.
        assert.deepEqual(r.store, [
          Math.round(400 * scale * ratio),
          Math.round(233 * scale * ratio),
        ]);
        await page.close();
      });
    }

    test('keeps the figure and draws it afresh when the window is resized', async () => {
      const page = await openDrill(env.browser, env.server.url);
      await page.press('#Command1');
      const inked = () =>
        page.evaluate(() => {
          const c = document.getElementById('Picture1');
          const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
          let dark = 0;
          for (let i = 0; i < data.length; i += 4) if (data[i] < 128 && data[i + 1] < 128) ++dark;
          return dark;
        });
      const before = await inked();
      assert.deepEqual(await page.resize(830, 936), [830, 936]);
      await page.waitFor(() => document.getElementById('Picture1').width === 800, null, {
        what: 'the canvas at 2x',
      });
      const after = await inked();
      assert.ok(before > 500, 'the figure is drawn');
      // Twice the size each way: about four times the inked pixels, drawn afresh, not stretched.
      assert.ok(after > 3 * before && after < 5 * before, `${before} -> ${after}`);
      await page.close();
    });
  });
}
