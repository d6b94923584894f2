// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The page at every size it takes, in every engine: the window's own, a laptop's, a phone's upright
// and on its side, a small phone's and a school's frames down to 320 by 240, each the viewport of
// a frame of that size in a page of its own (which every engine's driver can size exactly). At
// each, on the start screen, with the count and the hint shown, and with the closing message up:
// every target a pupil presses (the buttons, the boxes, the figure, OK) is at least 24 by 24 CSS
// pixels; every caption and box text has the contrast its size on the screen needs (4.5:1, 3:1
// for large text); and 320 CSS pixels wide, the page scrolls up and down only, the whole window
// within its width.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { contrast } from '../pixels.mjs';
import { LAST_QUESTION } from '../quiz_facts.mjs';
import { TEST_SITE, useScratchFolder } from '../support.mjs';
import { ENGINES, WORKED, openInSchoolFrame, useEngine } from './drill.mjs';

const SIZES = [
  [415, 468],
  [1024, 768],
  [360, 640],
  [640, 360],
  [320, 568],
  [320, 256],
  [320, 240],
];

// WCAG's large text: 18 points, or 14 bold, at 96 CSS pixels to the inch.
const needed = (size, weight) => (size >= 24 - 0.01 || (weight >= 700 && size >= 18.66) ? 3 : 4.5);
const rgb = (css) =>
  css
    .match(/[\d.]+/g)
    .slice(0, 3)
    .map(Number);

// What the page shows now: every target's box, every text's colours and size (its background the
// nearest one drawn behind it), the page's scroll extent and the window's box.
function measure() {
  const shown = (e) => e.checkVisibility();
  const targets = [
    ...document.querySelectorAll('#Form1 button, #Form1 input, #Form1 canvas, dialog button'),
  ]
    .filter(shown)
    .map((e) => {
      const r = e.getBoundingClientRect();
      return [e.id || e.textContent, r.width, r.height];
    });
  const background = (e) => {
    for (let at = e; at; at = at.parentElement) {
      const colour = getComputedStyle(at).backgroundColor;
      if (!/rgba\(.*, 0\)$/.test(colour) && colour !== 'transparent') return colour;
    }
    return 'rgb(255, 255, 255)';
  };
  const texts = [
    ...document.querySelectorAll('#Form1 .label, #Form1 button, #Form1 input, dialog p'),
  ]
    .filter((e) => shown(e) && (e.value || e.textContent).trim())
    .map((e) => {
      const style = getComputedStyle(e);
      return [
        e.id,
        style.color,
        background(e),
        parseFloat(style.fontSize),
        Number(style.fontWeight),
      ];
    });
  const root = document.documentElement;
  const drill = document.getElementById('Form1')?.getBoundingClientRect();
  return {
    targets,
    texts,
    scroll: [root.scrollWidth, root.clientWidth, root.scrollHeight],
    drill: drill && [drill.left + scrollX, drill.right + scrollX, drill.bottom + scrollY],
  };
}

// Answers `times` questions right in turn, in the page, through the boxes and 判定's click.
function answerRight(times) {
  const gcd = (a, b) => (b ? gcd(b, a % b) : a);
  for (let i = 0; i < times; ++i) {
    const angle = Number(document.getElementById('Label9').textContent);
    const text2 = document.getElementById('Text2');
    if (text2.value === '') text2.value = String(angle / gcd(angle, 360));
    else document.getElementById('Text1').value = String(360 / gcd(angle, 360));
    document.getElementById('Command2').click();
  }
}

function checkAt(what, m, [width, height]) {
  if (m.drill) {
    // Fitted, but for the least scale that keeps its smallest caption 10 CSS pixels high; never
    // larger, as a zoom would make it, which a frame has not.
    const fitted = 415 * Math.max(Math.min(width / 415, height / 468), 10 / 13);
    assert.ok(
      m.drill[1] - m.drill[0] <= fitted + 0.1,
      `${what}: the window ${m.drill[1] - m.drill[0]} pixels wide, fitted ${fitted}`
    );
  }
  for (const [id, w, h] of m.targets) {
    assert.ok(w >= 24 - 0.01 && h >= 24 - 0.01, `${what}: ${id} is ${w} x ${h} CSS pixels`);
  }
  for (const [id, fore, back, size, weight] of m.texts) {
    const ratio = contrast(rgb(fore), rgb(back));
    assert.ok(
      ratio >= needed(size, weight),
      `${what}: ${id}, ${fore} on ${back} at ${size} px, weight ${weight}: ${ratio.toFixed(2)}:1`
    );
  }
  if (width === 320) {
    const [scrollWidth, clientWidth, scrollHeight] = m.scroll;
    assert.ok(
      scrollWidth <= clientWidth,
      `${what}: ${scrollWidth} CSS pixels wide in ${clientWidth}`
    );
    if (m.drill) {
      assert.ok(
        m.drill[0] >= -0.01 && m.drill[1] <= clientWidth + 0.01,
        `${what}: the window across ${m.drill}`
      );
      assert.ok(
        m.drill[2] <= scrollHeight + 1,
        `${what}: the window's foot within reach, ${m.drill[2]} of ${scrollHeight}`
      );
    }
  }
}

for (const engine of ENGINES) {
  describe(`in ${engine.name}`, () => {
    const env = useEngine(engine, { testSite: TEST_SITE });
    const scratch = useScratchFolder();

    for (const [width, height] of SIZES) {
      test(`at ${width}x${height}: every target 24 by 24 CSS pixels or more, every text in the contrast its size needs${width === 320 ? ', scrolled up and down only' : ''}`, async () => {
        // A school's page on a laptop's screen, larger than the frame.
        const { page, frame } = await openInSchoolFrame(
          env,
          scratch.path,
          `frame-${width}x${height}.html`,
          {
            url: env.testSite.url + WORKED,
            width,
            height,
            viewport: { width: 1100, height: 800 },
            style: 'body { margin: 0 } iframe { border: 0; display: block }',
          }
        );
        checkAt('the start screen', await frame.evaluate(measure), [width, height]);

        // A first-try clear shows the count, then a miss the hint.
        await frame.evaluate(() => document.getElementById('Command1').click());
        await frame.evaluate(answerRight, 1);
        await frame.evaluate(() => {
          document.getElementById('Text2').value = '99';
          document.getElementById('Command2').click();
        });
        const shown = await frame.evaluate(() =>
          ['Label5', 'Label9'].map((id) => document.getElementById(id).checkVisibility())
        );
        assert.deepEqual(shown, [true, true], 'the count and the hint shown');
        checkAt('the count and the hint', await frame.evaluate(measure), [width, height]);

        await frame.evaluate(answerRight, LAST_QUESTION - 1);
        await frame.waitFor(() => document.querySelector('dialog#MsgBox')?.open, null, {
          what: 'the closing message',
        });
        checkAt('the closing message', await frame.evaluate(measure), [width, height]);
        await page.close();
      });
    }
  });
}
