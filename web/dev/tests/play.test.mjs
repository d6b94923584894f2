// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Playing the drill as a pupil does: the whole run to the closing message and the ended page,
// the keyboard path of both modes, the buttons' keys, and an input method's composition.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  SITE, TEST_SITE, answerByKeyboard, drillEnded, focused, fraction, mark, openDrill, question, rightAnswer, useChromium,
} from './support.mjs';

// Every question 150° from 40°; the mode draw asks for the denominator from question 11 on.
const WORKED = '#draws=0.9,0.118,0.83';

const shown = (page, name) => page.locator(`#${name}`).isVisible();
const HINT = ['Label6', 'Label7', 'Label9', 'Label10', 'Label11', 'Label12', 'Line1'];
async function hintShown(page) {
  const states = await Promise.all(HINT.map((name) => shown(page, name)));
  assert.ok(states.every((s) => s === states[0]), `the hint group shows as one: ${states}`);
  return states[0];
}

const env = useChromium({ site: SITE, testSite: TEST_SITE });

// The window's own size with a mouse, and a tablet's screen with a finger.
const DEVICES = [
  { name: 'at 415x468 with a mouse', options: {}, press: (page, selector) => page.click(selector) },
  {
    name: 'on a tablet, 820x1180 at 2x, by touch',
    options: { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
    press: (page, selector) => page.tap(selector),
  },
];

describe('a whole run', () => {
  for (const device of DEVICES) {
    test(`goes from the start through 100 questions to the closing message and the end, ${device.name}`, async () => {
      const page = await openDrill(env.browser, env.site.url, device.options);
      const press = (selector) => device.press(page, selector);
      await press('#Command1');
      assert.equal(await shown(page, 'Command1'), false);
      for (const name of ['Command2', 'Label8', 'Text1', 'Text2', 'Line2', 'Label2']) {
        assert.ok(await shown(page, name), `${name} shown after the start`);
      }
      assert.equal(await mark(page), '？');
      assert.equal(await hintShown(page), false);

      let clears = 0;
      const modes = new Set();
      for (let n = 1; n <= 100; ++n) {
        const q = await question(page);
        assert.equal(q.number, n);
        assert.ok(fraction(q.angle).denominator > 1 && q.angle % 1 === 0, `angle ${q.angle}`);
        if (n <= 10) assert.equal(q.mode, 1, `question ${n} gives the denominator`);
        modes.add(q.mode);
        const f = fraction(q.angle);
        const given = q.mode === 1 ? { Text1: String(f.denominator), Text2: '' } : { Text1: '', Text2: String(f.numerator) };
        assert.deepEqual({ Text1: q.text1, Text2: q.text2 }, given, `question ${n}'s boxes`);
        assert.equal(q.focus, q.mode === 1 ? 'Text2' : 'Text1');
        const pupilBox = q.mode === 1 ? 'Text2' : 'Text1';
        let missed = false;

        if (n % 7 === 3) {
          // Judged with nothing entered: ？ in mode 1; in mode 2 the given numerator makes it ×.
          const hintBefore = await hintShown(page);
          await press('#Command2');
          assert.equal(await mark(page), q.mode === 1 ? '？' : '×');
          if (q.mode === 1) assert.equal(await hintShown(page), hintBefore);
          missed = true;
        }
        if (n % 5 === 1) {
          // Not in lowest terms, so wrong.
          const twice = String(2 * (q.mode === 1 ? f.numerator : f.denominator));
          await answerByKeyboard(page, twice);
          assert.equal(await mark(page), '×');
          assert.ok(await hintShown(page));
          assert.equal(await page.locator('#Label9').textContent(), String(q.angle));
          const again = await question(page);
          assert.deepEqual({ Text1: again.text1, Text2: again.text2 }, given, 'the given box is restored');
          assert.equal(again.focus, pupilBox);
          missed = true;
        }

        const answer = String(q.mode === 1 ? f.numerator : f.denominator);
        if (n === 100) break;
        if (n % 2 === 0) {
          await answerByKeyboard(page, answer);
        } else {
          await press(`#${pupilBox}`);
          await page.keyboard.type(answer);
          await press('#Command2');
        }
        if (!missed) ++clears;
        assert.equal(await mark(page), '○');
        assert.equal(await hintShown(page), false);
        assert.equal(await shown(page, 'Label5'), clears > 0);
        if (clears > 0) assert.equal(await page.locator('#Label5').textContent(), `${clears}回`);
      }
      assert.ok(modes.has(2), 'from question 11 on, the numerator may be given');

      // The last answer judged with a held Enter: the message comes up and stays up.
      const last = await question(page);
      await press(`#${last.mode === 1 ? 'Text2' : 'Text1'}`);
      await page.keyboard.type(await rightAnswer(page));
      await page.focus('#Command2');
      await page.keyboard.down('Enter');
      await page.keyboard.down('Enter');
      await page.keyboard.down('Enter');
      await page.keyboard.up('Enter');
      const dialog = page.locator('dialog#MsgBox');
      assert.ok(await dialog.isVisible(), 'the closing message is shown');
      assert.equal(await page.locator('#MsgBox-text').textContent(), 'お疲れ様！');
      assert.deepEqual(await dialog.locator('button').allTextContents(), ['OK']);
      assert.equal(await dialog.locator('h1, h2, img, svg').count(), 0, 'no title, no icon');
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
      assert.equal(await page.locator('#Text1').inputValue(), '');
      assert.equal(await page.locator('#Text2').inputValue(), '');
      assert.equal(await page.locator('#Label2').textContent(), '第100問', 'no question 101');

      // While it is up, nothing else takes a click or a key.
      const judge = await page.locator('#Command2').boundingBox();
      await page.mouse.click(judge.x + 10, judge.y + 10);
      const text2 = await page.locator('#Text2').boundingBox();
      await page.mouse.click(text2.x + 5, text2.y + 5);
      if (device.options.hasTouch) await page.touchscreen.tap(judge.x + 10, judge.y + 10);
      await page.keyboard.type('7');
      await page.keyboard.press('Tab');
      assert.equal(await mark(page), '○');
      assert.equal(await page.locator('#Text2').inputValue(), '');
      assert.ok(await dialog.isVisible());
      assert.ok(await page.evaluate(() => document.getElementById('MsgBox').contains(document.activeElement)),
        'the focus stays in the message');

      await page.keyboard.press('Enter');
      await drillEnded(page);
      assert.equal(await page.locator('input, button, canvas').count(), 0, 'nothing is left to answer');
      assert.equal(await page.title(), 'ミルポコ…割合を当てよう！');
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }

  test('ends with Escape on the closing message as with OK', async () => {
    const page = await openDrill(env.browser, env.testSite.url + WORKED);
    await page.keyboard.press('Enter');
    for (let n = 1; n <= 100; ++n) await answerByKeyboard(page, n <= 10 ? '5' : '12');
    assert.ok(await page.locator('dialog#MsgBox').isVisible());
    await page.keyboard.press('Escape');
    await drillEnded(page);
    await page.context().close();
  });

  test('keeps question 100 until it is answered right', async () => {
    const page = await openDrill(env.browser, env.testSite.url + WORKED);
    await page.keyboard.press('Enter');
    for (let n = 1; n < 100; ++n) await answerByKeyboard(page, n <= 10 ? '5' : '12');
    assert.equal(await page.locator('#Label2').textContent(), '第100問');
    await answerByKeyboard(page, '24');
    assert.equal(await mark(page), '×');
    assert.equal(await page.locator('dialog').count(), 0);
    await answerByKeyboard(page, '12');
    assert.ok(await page.locator('dialog#MsgBox').isVisible());
    // Clears count only the first-try answers: all but the last.
    assert.equal(await page.locator('#Label5').textContent(), '99回');
    await page.context().close();
  });
});

describe('the keyboard', () => {
  test('walks both modes with Enter, judging only on the button', async () => {
    const page = await openDrill(env.browser, env.testSite.url + WORKED);
    await page.keyboard.press('Space');
    assert.equal(await page.locator('#Label2').textContent(), '第1問');

    // Mode 1: Enter in the given denominator's box moves on to the numerator without judging.
    await page.focus('#Text1');
    await page.keyboard.press('Enter');
    assert.equal(await focused(page), 'Text2');
    assert.equal(await mark(page), '？');
    await page.keyboard.type('5');
    await page.keyboard.press('Enter');
    assert.equal(await focused(page), 'Command2');
    assert.equal(await mark(page), '？', 'Enter in a box never judges');
    await page.keyboard.press('Enter');
    assert.equal(await mark(page), '○');
    assert.equal(await page.locator('#Label2').textContent(), '第2問');

    for (let n = 2; n <= 10; ++n) await answerByKeyboard(page, '5');
    // Mode 2: the numerator is given, the denominator asked, with the focus in its box.
    const q = await question(page);
    assert.deepEqual([q.number, q.mode, q.text2, q.focus], [11, 2, '5', 'Text1']);
    await page.keyboard.type('12');
    await page.keyboard.press('Enter');
    assert.equal(await focused(page), 'Text2');
    await page.keyboard.press('Enter');
    assert.equal(await focused(page), 'Command2');
    assert.equal(await page.locator('#Label2').textContent(), '第11問');
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('#Label2').textContent(), '第12問');
    assert.equal(await page.locator('#Label5').textContent(), '11回');
    await page.context().close();
  });

  for (const key of ['Enter', 'Space']) {
    test(`presses a focused button once with ${key}, however long it is held`, async () => {
      const page = await openDrill(env.browser, env.testSite.url + WORKED);
      await page.keyboard.press(key);
      assert.equal(await page.locator('#Label2').textContent(), '第1問');
      await page.keyboard.type('4');
      await page.focus('#Command2');
      for (let i = 0; i < 4; ++i) await page.keyboard.down(key);
      await page.keyboard.up(key);
      // One judgement: ×. A second, of the emptied box, would have shown ？.
      assert.equal(await mark(page), '×');
      assert.equal(await page.locator('#Label2').textContent(), '第1問');
      await page.context().close();
    });
  }

  test('leaves an Enter that commits an input method composition to the input method', async () => {
    const page = await openDrill(env.browser, env.testSite.url + WORKED);
    await page.keyboard.press('Enter');
    assert.equal(await focused(page), 'Text2');
    const cdp = await page.context().newCDPSession(page);
    // Composing ５, committed by Enter: reported as key code 229, then by a composing Enter.
    for (const keyCode of [229, 13]) {
      await cdp.send('Input.imeSetComposition', { text: '５', selectionStart: 1, selectionEnd: 1 });
      await cdp.send('Input.dispatchKeyEvent', {
        type: 'keyDown', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: keyCode,
      });
      await cdp.send('Input.insertText', { text: '５' });
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 });
      assert.equal(await focused(page), 'Text2', `the committing Enter (${keyCode}) stays in the box`);
      assert.equal(await mark(page), '？');
      assert.equal(await page.locator('#Text2').inputValue(), '５');
      await page.fill('#Text2', '');
      await page.focus('#Text2');
    }
    await cdp.send('Input.imeSetComposition', { text: '５', selectionStart: 1, selectionEnd: 1 });
    await cdp.send('Input.insertText', { text: '５' });
    // The pupil's own Enter then moves on, and the fullwidth digit reads as 5.
    await page.keyboard.press('Enter');
    assert.equal(await focused(page), 'Command2');
    await page.keyboard.press('Enter');
    assert.equal(await mark(page), '○');
    await cdp.detach();
    await page.context().close();
  });
});
