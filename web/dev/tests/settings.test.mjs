// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The page under a pupil's own settings, in Chromium, as the pupil sees it: a high-contrast
// theme (forced colours, dark and light, and the browser's own high contrast switch), the
// browser's zoom, a minimum font size (with two fullwidth digits whole in a box under both),
// WCAG's text spacing, and the focus ring at every size of the window; each checked in the pixels
// on the screen or in the sizes rendered.

import assert from 'node:assert/strict';
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';

import { commitText } from './browser.mjs';
import {
  TEXT_SPACING,
  captionsInBoxes,
  contrast,
  frames,
  ink,
  overlay,
  viewPixels,
} from './pixels.mjs';
import {
  CAPTIONED,
  TEST_SITE,
  answerByKeyboard,
  drillShown,
  fraction,
  launchProfile,
  openDrill,
  question,
  useChromium,
  useScratchFolder,
} from './support.mjs';

const env = useChromium({ server: TEST_SITE });
const scratch = useScratchFolder();
// 150° from 40°, every question; the numerator asked.
const WORKED = '#draws=0.9,0.118,0.83';

const box = (page, id) =>
  page.evaluate((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return {
      left: r.left,
      top: r.top,
      right: r.right,
      bottom: r.bottom,
      width: r.width,
      height: r.height,
    };
  }, id);

// The pixels of a horizontal line of the viewport, at CSS y, from CSS x0 towards x1 (or the
// viewport's edge).
function line(pixels, y, x0, x1) {
  const step = x1 > x0 ? 1 : -1;
  const out = [];
  const end = Math.max(0, Math.min(pixels.width - 1, Math.round(x1 * pixels.ratio)));
  for (let x = Math.round(x0 * pixels.ratio); x !== end; x += step) {
    out.push(pixels.at(x, Math.round(y * pixels.ratio)));
  }
  return out;
}

// The ring the focus draws round a control, from the control's right edge outwards along the
// line through its middle: the device pixels that the focus changes, each with its contrast
// between focused and not; where the ring starts (a gap of unchanged pixels before it), and how
// thick it is, counting only pixels changed by 3:1 or more.
async function focusRing(page, id, focus) {
  await focus();
  await frames(page);
  const focused = await viewPixels(page);
  await page.evaluate(() => document.activeElement.blur());
  await frames(page);
  const plain = await viewPixels(page);
  const b = await box(page, id);
  const y = b.top + b.height / 2;
  // From just inside the right edge, by a border's width, to 12 CSS pixels out.
  const a = line(focused, y, b.right - 2, b.right + 12);
  const p = line(plain, y, b.right - 2, b.right + 12);
  const strong = a.map((pixel, i) => contrast(pixel, p[i]) >= 3);
  const first = strong.indexOf(true);
  let thickness = 0;
  for (let i = first; i >= 0 && i < strong.length && strong[i]; ++i) ++thickness;
  return {
    start: first / focused.ratio - 2,
    thickness: thickness / focused.ratio,
    plain,
    focused,
    y,
    b,
  };
}

// Until the answer row is up: the start pressed and a wrong answer judged, so that the hint
// with its bar, the mark and both boxes show; the focus is in the numerator's box, empty.
async function atAWrongAnswer(page) {
  await page.click('#Command1');
  await answerByKeyboard(page, String(fraction((await question(page)).angle).numerator + 1));
  await page.waitForFunction(() => document.getElementById('Label8').textContent === '×');
}

describe('in a high-contrast theme', () => {
  const THEMES = [
    ['dark', { forcedColors: 'active', colorScheme: 'dark' }],
    ['light', { forcedColors: 'active', colorScheme: 'light' }],
  ];
  for (const [name, media] of THEMES) {
    test(`${name}: the bars, the boxes' edges, the captions, the figure and the focus ring show in the user's colours`, async () => {
      {
        const page = await openDrill(env.browser, env.server.url + WORKED, {
          viewport: { width: 415, height: 468 },
          deviceScaleFactor: 2,
          ...media,
        });
        assert.ok(
          await page.evaluate(() => matchMedia('(forced-colors: active)').matches),
          'forced colours'
        );
        await atAWrongAnswer(page);
        // Enter in the empty box takes the focus on to 判定: the box is empty and unfocused.
        await page.keyboard.press('Enter');
        await frames(page);
        const pixels = await viewPixels(page);
        // The window's background is the system's: no control lies at this point.
        const canvas = pixels.at(200 * pixels.ratio, 370 * pixels.ratio);

        // Each bar along its middle, but for its round ends and what lies over them.
        for (const [id, from, to] of [
          ['Line1', 10, 100],
          ['Line2', 146, 190],
        ]) {
          const bar = await box(page, id);
          const weak = line(pixels, bar.top + bar.height / 2, from, to).filter(
            (p) => contrast(p, canvas) < 3
          );
          assert.equal(weak.length, 0, `${id} stands out by 3:1 all along`);
        }

        // Both boxes' edges, the empty one's and the given one's, across their middles.
        for (const id of ['Text2', 'Text1']) {
          const b = await box(page, id);
          const inside = pixels.at(
            (b.left + 6) * pixels.ratio,
            (b.top + b.height / 2) * pixels.ratio
          );
          for (const [across, side] of [
            [line(pixels, b.top + b.height / 2, b.right - 3, b.right + 1), 'right'],
            [line(pixels, b.top + b.height / 2, b.left + 3, b.left - 1), 'left'],
          ]) {
            assert.ok(
              across.some((p) => contrast(p, inside) >= 3),
              `${id}'s ${side} edge`
            );
          }
          const column = [];
          const x = (b.left + 6) * pixels.ratio;
          for (let y = Math.round((b.top - 1) * pixels.ratio); y < (b.top + 3) * pixels.ratio; ++y)
            column.push(pixels.at(x, y));
          assert.ok(
            column.some((p) => contrast(p, inside) >= 3),
            `${id}'s top edge`
          );
        }

        // The captions: the mark, the hint, the question number, 判定 and the given number.
        for (const id of ['Label8', 'Label9', 'Label6', 'Label2', 'Command2', 'Text1']) {
          assert.ok((await ink(page, id)).count > 40, `${id}'s caption shows`);
        }

        // The figure on its canvas: its lines stand out on the canvas's own colour.
        const figure = await box(page, 'Picture1');
        const ground = pixels.at((figure.left + 4) * pixels.ratio, (figure.top + 4) * pixels.ratio);
        let lines = 0;
        for (let y = figure.top; y < figure.bottom; y += 0.5) {
          for (let x = figure.left; x < figure.right; x += 0.5) {
            if (contrast(pixels.at(x * pixels.ratio, y * pixels.ratio), ground) >= 3) ++lines;
          }
        }
        assert.ok(lines > 1000, `the figure's lines show: ${lines}`);

        // The focus ring on 判定 and on the box: clear of the control's own edge, which is in
        // the text's colour as well, and thicker than it.
        for (const [id, focus] of [
          ['Command2', () => page.focus('#Command2')],
          ['Text2', () => page.focus('#Text2')],
        ]) {
          const ring = await focusRing(page, id, focus);
          assert.ok(
            ring.start >= 0.5,
            `${id}'s ring stands off its edge: starts ${ring.start} px out`
          );
          assert.ok(ring.thickness >= 2.5, `${id}'s ring is ${ring.thickness} px thick`);
        }
        assert.deepEqual(page.errors, []);
        await page.context().close();
      }
    });
  }
});

describe("the focus ring in the window's own colours", () => {
  for (const [width, height] of [
    [415, 468],
    [2560, 1440],
    [320, 568],
  ]) {
    test(`at ${width}x${height}: two of the window's pixels thick (at least 2 CSS pixels), and 3:1 against the control and what is round it`, async () => {
      const page = await openDrill(env.browser, env.server.url + WORKED, {
        viewport: { width, height },
      });
      const scale = Math.max(Math.min(width / 415, height / 468), 10 / 13);
      await atAWrongAnswer(page);
      for (const [id, focus] of [
        ['Command2', () => page.keyboard.press('Enter')],
        ['Text2', () => page.focus('#Text2')],
        ['Picture1', () => page.focus('#Picture1')],
      ]) {
        const ring = await focusRing(page, id, focus);
        const want = Math.max(2, 2 * scale);
        assert.ok(ring.thickness >= want - 1, `${id}: ${ring.thickness} CSS px thick, not ${want}`);
        // Every pixel of the ring against the control's own colour just inside it, and against
        // what lies outside the ring where it is not focused.
        const outside = ring.plain.at(
          (ring.b.right + ring.thickness + ring.start + 1) * ring.plain.ratio,
          ring.y * ring.plain.ratio
        );
        const inside = ring.plain.at(
          (ring.b.right - 3) * ring.plain.ratio,
          ring.y * ring.plain.ratio
        );
        const pixel = ring.focused.at(
          (ring.b.right + ring.start + ring.thickness / 2) * ring.focused.ratio,
          ring.y * ring.focused.ratio
        );
        assert.ok(
          contrast(pixel, inside) >= 3 && contrast(pixel, outside) >= 3,
          `${id}'s ring ${pixel} against ${inside} inside and ${outside} round it`
        );
      }
      await page.context().close();
    });
  }
});

// A browser with a profile of its own, whose zoom is set as a pupil sets it in the settings
// (chrome://settings, 表示 > ページのズーム): the browser's zoom level, the one Ctrl+ and Ctrl−
// step through for a site, which the page sees as Ctrl+ would make it, a smaller viewport in CSS
// pixels with more device pixels to each. (Emulation's page scale is a pinch; a CSS zoom or a
// device scale factor is neither.) With a minimum font size if given, set in its preferences.
async function zoomingBrowser(name, { minimumFont = 0, size = '1280,800' } = {}) {
  const dir = path.join(scratch.path, name);
  await mkdir(path.join(dir, 'Default'), { recursive: true });
  if (minimumFont) {
    await writeFile(
      path.join(dir, 'Default', 'Preferences'),
      JSON.stringify({ webkit: { webprefs: { minimum_font_size: minimumFont } } })
    );
  }
  // A window on a screen of its own size, as on a desktop (headless, the screen is smaller).
  const context = await launchProfile(dir, {
    viewport: null,
    args: [`--window-size=${size}`, '--screen-info={1920x1080}'],
  });
  const page = context.pages()[0];
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  let settings = null;
  return {
    context,
    page,
    // (The settings page, once open, holds the minimum font size to its own slider's 24 pixels.)
    async zoom(factor) {
      if (!settings) {
        settings = await context.newPage();
        await settings.goto('chrome://settings/appearance');
      }
      await settings.evaluate(
        (factor) =>
          new Promise((done) => globalThis.chrome.settingsPrivate.setDefaultZoom(factor, done)),
        factor
      );
      await page.bringToFront();
      await page.waitForFunction((factor) => Math.abs(devicePixelRatio - factor) < 0.01, factor);
      await frames(page);
    },
  };
}

// The question number's size on the screen, in device pixels, and what of the answer row shows.
const seen = (page) =>
  page.evaluate(() => {
    const label = document.getElementById('Label2');
    const rect = (id) => document.getElementById(id).getBoundingClientRect();
    const inView = (r) =>
      r.top >= -0.5 &&
      r.bottom <= innerHeight + 0.5 &&
      r.left >= -0.5 &&
      r.right <= innerWidth + 0.5;
    return {
      number: parseFloat(getComputedStyle(label).fontSize) * devicePixelRatio,
      focus: document.activeElement.id,
      focusInView: inView(document.activeElement.getBoundingClientRect()),
      bottom: rect('Command2').bottom + scrollY,
      scrollable: document.documentElement.scrollHeight,
    };
  });

// "３６" committed by an input method into the box with the focus: whether it fits the box whole,
// which is then emptied again.
async function fullwidthFits(page) {
  await page.evaluate(() => {
    document.activeElement.value = '';
  });
  await commitText(page, '３６');
  return page.evaluate(() => {
    const box = document.activeElement;
    const fits = box.value === '３６' && box.scrollWidth <= box.clientWidth + 1;
    box.value = '';
    return fits;
  });
}

describe("the browser's zoom", () => {
  test('makes the drill larger and smaller as on any page: at 200 and 400 % twice and four times its size at 100 %; the page scrolls, the focused box in view, the answer row within reach', async () => {
    const browser = await zoomingBrowser('zoom');
    const { page } = browser;
    await page.goto(env.server.url + WORKED);
    await drillShown(page);
    // At 100 % the drill fits the window, as always.
    const fitted = await seen(page);
    const scale = Math.min(1280 / 415, (await page.evaluate(() => innerHeight)) / 468);
    assert.ok(Math.abs(fitted.number - 32 * scale) < 0.5, `${fitted.number} px at 100 %`);
    assert.equal(fitted.scrollable, await page.evaluate(() => innerHeight), 'nothing to scroll');
    await page.click('#Command1');
    for (const factor of [2, 4, 0.5, 1]) {
      await browser.zoom(factor);
      const s = await seen(page);
      assert.ok(
        Math.abs(s.number / fitted.number - factor) < 0.02,
        `at ${factor * 100} %: ${s.number} px`
      );
      assert.equal(s.focus, 'Text2');
      assert.ok(s.focusInView, `at ${factor * 100} %: the focused box in view`);
      // The page scrolls down to the bottom of the answer row.
      assert.ok(
        s.scrollable >= s.bottom - 0.5,
        `at ${factor * 100} %: the answer row within reach`
      );
      assert.ok(await fullwidthFits(page), `at ${factor * 100} %: "３６" whole in its box`);
    }
    // A whole question at 400 %, by the keyboard, scrolled to as the focus moves.
    await browser.zoom(4);
    await answerByKeyboard(page, String(fraction((await question(page)).angle).numerator));
    assert.equal((await question(page)).number, 2);
    assert.deepEqual(page.errors, []);
    await browser.context.close();
  });

  // Chrome's settings go up to 24 pixels, at every zoom; Firefox's, and Chrome's own preference,
  // further, here at 100 %.
  for (const [minimumFont, zooms] of [
    [24, [1, 4]],
    [32, []],
  ]) {
    test(`with a minimum font size of ${minimumFont} pixels, at ${[1, ...zooms].map((z) => `${z * 100} %`).join(' and ')} and in a small window, every caption stays within its box on one line`, async () => {
      const browser = await zoomingBrowser(`minimum-font-${minimumFont}`, { minimumFont });
      const { page } = browser;
      await page.goto(env.server.url + WORKED);
      await drillShown(page);
      assert.equal(
        await page.evaluate(() => getComputedStyle(document.getElementById('Command1')).fontSize),
        `${minimumFont}px`,
        'the minimum font size is in force'
      );
      const check = async (what) => assert.deepEqual(await captionsInBoxes(page), [], what);
      await check('the start screen');
      for (const factor of zooms) {
        await browser.zoom(factor);
        await check(`the start screen at ${factor * 100} %`);
      }
      await page.click('#Command1');
      await answerByKeyboard(page, String(fraction((await question(page)).angle).numerator));
      await answerByKeyboard(page, 'x');
      await check('the answer row and the count');
      assert.ok(await fullwidthFits(page), '"３６" whole in its box');
      for (const factor of [...zooms].reverse()) {
        await browser.zoom(factor);
        await check(`the answer row and the count at ${factor * 100} %`);
        assert.ok(await fullwidthFits(page), `at ${factor * 100} %: "３６" whole in its box`);
      }
      // A small phone's window, where the drill's own scale would leave the start caption no room.
      await page.setViewportSize({ width: 320, height: 480 });
      await frames(page);
      await check('the answer row in a small window');
      assert.ok(await fullwidthFits(page), '"３６" whole in its box in a small window');
      await page.reload();
      await drillShown(page);
      await check('the start screen in a small window');
      assert.deepEqual(page.errors, []);
      await browser.context.close();
    });
  }
});

describe("WCAG's text spacing", () => {
  test('line height 1.5, letters 0.12 em and words 0.16 em apart: no caption, mark or digit cut, none over another', async () => {
    const page = await openDrill(env.browser, env.server.url + WORKED, { deviceScaleFactor: 2 });
    const inks = async () => {
      const all = {};
      for (const id of CAPTIONED) all[id] = await ink(page, id);
      return all;
    };
    // The start caption before the start.
    const start = await ink(page, 'Command1');
    let off = await overlay(page, TEXT_SPACING);
    const startSpaced = await ink(page, 'Command1');
    assert.ok(
      startSpaced.count >= 0.9 * start.count,
      `the start caption: ${startSpaced.count} of ${start.count}`
    );
    await off();
    // Every caption shown: a first-try clear brings the count, a miss the hint.
    await page.click('#Command1');
    await answerByKeyboard(page, String(fraction((await question(page)).angle).numerator));
    await answerByKeyboard(page, '123');
    await page.keyboard.press('Enter');
    const plain = await inks();
    // Without the spacing, each label's line starts at its box's top, as the window draws them.
    const lineTops = await page.evaluate(
      (ids) =>
        ids.map((id) => {
          const element = document.getElementById(id);
          const range = document.createRange();
          range.selectNodeContents(element);
          return [id, range.getBoundingClientRect().top - element.getBoundingClientRect().top];
        }),
      CAPTIONED.filter((id) => id.startsWith('Label'))
    );
    for (const [id, offset] of lineTops)
      assert.ok(Math.abs(offset) < 0.5, `${id}'s line ${offset} px below its top`);
    off = await overlay(page, TEXT_SPACING);
    const spaced = await inks();
    for (const id of CAPTIONED) {
      // As much ink as without the spacing, give or take the smoothing of edges, none cut off by
      // its box; as much as with no other control drawn, none covered by another; and no higher
      // or lower than without the spacing.
      assert.ok(
        spaced[id].count >= 0.9 * plain[id].count,
        `${id}: ${spaced[id].count} of ${plain[id].count} pixels of ink`
      );
      const alone = await ink(page, id, { alone: true });
      assert.ok(
        spaced[id].count >= 0.99 * alone.count,
        `${id}: ${spaced[id].count} pixels of ink shown of ${alone.count}`
      );
      const middle = (ink) => (ink.box[1] + ink.box[3]) / 2;
      assert.ok(
        Math.abs(middle(spaced[id]) - middle(plain[id])) <= 1,
        `${id}'s ink moved from ${middle(plain[id])} to ${middle(spaced[id])}`
      );
    }
    // No caption's ink over another's.
    for (const a of CAPTIONED) {
      for (const b of CAPTIONED) {
        if (a >= b) continue;
        const [p, q] = [spaced[a].box, spaced[b].box];
        const apart = p[2] <= q[0] || q[2] <= p[0] || p[3] <= q[1] || q[3] <= p[1];
        assert.ok(apart, `${a}'s ink ${p.map(Math.round)} and ${b}'s ${q.map(Math.round)}`);
      }
    }
    await off();
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});

// The guide's pictures, written to the folder SETTINGS_SHOTS names (docs/settings/), when it is set.
if (process.env.SETTINGS_SHOTS) {
  test('pictures of the drill under the settings, for the guide', async () => {
    const shots = process.env.SETTINGS_SHOTS;
    await mkdir(shots, { recursive: true });
    for (const [file, media] of [
      ['forced-colours-dark.png', { forcedColors: 'active', colorScheme: 'dark' }],
      ['forced-colours-light.png', { forcedColors: 'active', colorScheme: 'light' }],
      ['text-spacing.png', {}],
    ]) {
      const page = await openDrill(env.browser, env.server.url + WORKED, media);
      if (file === 'text-spacing.png') await overlay(page, TEXT_SPACING);
      await atAWrongAnswer(page);
      await page.screenshot({ path: path.join(shots, file) });
      await page.context().close();
    }
    const browser = await zoomingBrowser('shots', { size: '640,560' });
    await browser.page.goto(env.server.url + WORKED);
    await drillShown(browser.page);
    await atAWrongAnswer(browser.page);
    await browser.zoom(2);
    await browser.page.evaluate(() =>
      document.getElementById('Label8').scrollIntoView({ block: 'center', inline: 'center' })
    );
    await frames(browser.page);
    // Playwright's own screenshot takes the zoomed viewport for a smaller one; the protocol's
    // does not.
    const cdp = await browser.context.newCDPSession(browser.page);
    const { data } = await cdp.send('Page.captureScreenshot', { format: 'png' });
    await writeFile(path.join(shots, 'zoom-200.png'), Buffer.from(data, 'base64'));
    await browser.context.close();
  });
}
