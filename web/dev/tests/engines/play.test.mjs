// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The drill played in WebKit and Firefox as in Chromium: a whole run with misses, by pointer and
// keyboard, to the closing message and the ended page; and the keyboard path of both modes.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { SITE, TEST_SITE, fraction } from '../support.mjs';
import {
  ENGINES, answerByKeyboard, drillEnded, focused, mark, openDrill, question, rightAnswer, shown, text, useEngine,
} from './drill.mjs';

// Every question 150° from 40°; the mode draw asks for the denominator from question 11 on.
const WORKED = '#draws=0.9,0.118,0.83';
const HINT = ['Label6', 'Label7', 'Label9', 'Label10', 'Label11', 'Label12', 'Line1'];

async function hintShown(page) {
  const states = await page.evaluate((names) => names.map((n) => document.getElementById(n).checkVisibility()), HINT);
  assert.ok(states.every((s) => s === states[0]), `the hint group shows as one: ${states}`);
  return states[0];
}

for (const engine of ENGINES) {
  describe(`in ${engine.name}`, () => {
    const env = useEngine(engine, { site: SITE, testSite: TEST_SITE });

    test('a whole run goes from the start through 100 questions with misses to the closing message and the end', async () => {
      const page = await openDrill(env.browser, env.site.url);
      await page.press('#Command1');
      assert.equal(await shown(page, 'Command1'), false);
      for (const name of ['Command2', 'Label8', 'Text1', 'Text2', 'Line2', 'Label2']) {
        assert.ok(await shown(page, name), `${name} shown after the start`);
      }
      assert.equal(await mark(page), '？');
      assert.equal(await hintShown(page), false);

      let clears = 0;
      let missed = false;
      const modes = new Set();
      for (let n = 1; n <= 100; ++n) {
        const q = await question(page);
        assert.equal(q.number, n);
        if (n <= 10) assert.equal(q.mode, 1, `question ${n} gives the denominator`);
        modes.add(q.mode);
        const f = fraction(q.angle);
        const given = q.mode === 1 ? { Text1: String(f.denominator), Text2: '' } : { Text1: '', Text2: String(f.numerator) };
        assert.deepEqual({ Text1: q.text1, Text2: q.text2 }, given, `question ${n}'s boxes`);
        const pupilBox = q.mode === 1 ? 'Text2' : 'Text1';
        assert.equal(q.focus, pupilBox);
        missed = false;

        if (n % 7 === 3) {
          // Judged with nothing entered: ？ in mode 1; in mode 2 the given numerator makes it ×.
          await page.press('#Command2');
          assert.equal(await mark(page), q.mode === 1 ? '？' : '×');
          missed = true;
        }
        if (n % 5 === 1) {
          // Not in lowest terms, so wrong: the hint shows the angle, the given box comes back.
          await page.focus(`#${pupilBox}`);
          await answerByKeyboard(page, String(2 * (q.mode === 1 ? f.numerator : f.denominator)));
          assert.equal(await mark(page), '×');
          assert.ok(await hintShown(page));
          assert.equal(await text(page, 'Label9'), String(q.angle));
          const again = await question(page);
          assert.deepEqual({ Text1: again.text1, Text2: again.text2 }, given, 'the given box is restored');
          assert.equal(again.focus, pupilBox);
          missed = true;
        }
        if (n === 100) break;

        const answer = String(q.mode === 1 ? f.numerator : f.denominator);
        if (n % 2 === 0) {
          await page.focus(`#${pupilBox}`);
          await answerByKeyboard(page, answer);
        } else {
          await page.press(`#${pupilBox}`);
          await page.type(answer);
          await page.press('#Command2');
        }
        if (!missed) ++clears;
        assert.equal(await mark(page), '○', `question ${n} answered right`);
        assert.equal(await hintShown(page), false);
        assert.equal(await shown(page, 'Label5'), clears > 0);
        if (clears > 0) assert.equal(await text(page, 'Label5'), `${clears}回`);
      }
      assert.ok(modes.has(2), 'from question 11 on, the numerator may be given');

      // The last answer judged with Enter on the button.
      await page.press(`#${(await question(page)).mode === 1 ? 'Text2' : 'Text1'}`);
      await page.type(await rightAnswer(page));
      await page.focus('#Command2');
      await page.keys('Enter');
      const dialog = await page.evaluate(() => {
        const box = document.querySelector('dialog#MsgBox');
        return box && {
          open: box.open && box.checkVisibility(),
          text: document.getElementById('MsgBox-text').textContent,
          buttons: [...box.querySelectorAll('button')].map((b) => b.textContent),
          focus: document.activeElement.textContent,
        };
      });
      assert.deepEqual(dialog, { open: true, text: 'お疲れ様！', buttons: ['OK'], focus: 'OK' });
      assert.equal(await text(page, 'Label2'), '第100問', 'no question 101');
      assert.equal(await text(page, 'Label5'), `${missed ? clears : clears + 1}回`, 'the clears count the last');

      // While it is up, nothing else takes a click or a key.
      await page.press('#Command2');
      await page.press('#Text2');
      await page.type('7');
      await page.keys('Tab');
      assert.equal(await mark(page), '○');
      assert.deepEqual(await page.evaluate(() => [document.getElementById('Text1').value, document.getElementById('Text2').value]), ['', '']);
      assert.equal(await page.evaluate(() => document.activeElement.closest('dialog#MsgBox') && document.activeElement.textContent),
        'OK', 'the focus stays on OK');

      await page.keys('Enter');
      await drillEnded(page);
      assert.equal(await page.evaluate(() => document.querySelectorAll('input, button, canvas').length), 0,
        'nothing is left to answer');
      assert.equal(await page.evaluate(() => document.title), 'ミルポコ…割合を当てよう！');
      assert.deepEqual(await page.evaluate(() => window.drillErrors), []);
      await page.close();
    });

    test('the keyboard walks both modes with Enter, judging only on the button', async () => {
      const page = await openDrill(env.browser, env.testSite.url + WORKED);
      assert.equal(await focused(page), 'Command1');
      await page.keys('Space');
      assert.equal(await text(page, 'Label2'), '第1問');

      // Mode 1: Enter in the given denominator's box moves on to the numerator without judging.
      await page.focus('#Text1');
      await page.keys('Enter');
      assert.equal(await focused(page), 'Text2');
      assert.equal(await mark(page), '？');
      await page.type('5');
      await page.keys('Enter');
      assert.equal(await focused(page), 'Command2');
      assert.equal(await mark(page), '？', 'Enter in a box never judges');
      await page.keys('Enter');
      assert.equal(await mark(page), '○');
      assert.equal(await text(page, 'Label2'), '第2問');

      for (let n = 2; n <= 10; ++n) await answerByKeyboard(page, '5');
      // Mode 2: the numerator is given, the denominator asked, with the focus in its box.
      const q = await question(page);
      assert.deepEqual([q.number, q.mode, q.text2, q.focus], [11, 2, '5', 'Text1']);
      await page.type('12');
      await page.keys('Enter');
      assert.equal(await focused(page), 'Text2');
      await page.keys('Enter');
      assert.equal(await focused(page), 'Command2');
      assert.equal(await text(page, 'Label2'), '第11問');
      await page.keys('Enter');
      assert.equal(await text(page, 'Label2'), '第12問');
      assert.equal(await text(page, 'Label5'), '11回');
      assert.deepEqual(await page.evaluate(() => window.drillErrors), []);
      await page.close();
    });
  });
}
