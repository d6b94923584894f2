// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Playing the drill as a pupil does, in every engine: a whole run with misses, by pointer and
// keyboard (and on a tablet by touch, where the engine has a touch screen), to the closing message
// and the ended page; the last question kept until it is answered right, and the message
// dismissed by Escape too.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { DENOMINATOR_GIVEN_UP_TO, LAST_QUESTION } from '../quiz_facts.mjs';
import { SITE, TEST_SITE, fraction } from '../support.mjs';
import {
  ENGINES,
  WORKED,
  answerByKeyboard,
  drillEnded,
  mark,
  openDrill,
  question,
  rightAnswer,
  shown,
  text,
  useEngine,
  value,
} from './drill.mjs';

// The window's own size with a mouse, and a tablet's screen with a finger.
const DEVICES = [
  { name: 'at 415x468 with a mouse', size: {}, press: (page, selector) => page.press(selector) },
  {
    name: 'on a tablet, 820x1180 at 2x, by touch',
    needs: 'touch',
    size: { width: 820, height: 1180, ratio: 2, touch: true },
    press: (page, selector) => page.tap(selector),
  },
];

// What the closing message shows, read at once.
const closingMessage = (page) =>
  page.evaluate(() => {
    const box = document.querySelector('dialog#MsgBox');
    return (
      box && {
        open: box.open && box.checkVisibility(),
        text: document.getElementById('MsgBox-text').textContent,
        buttons: [...box.querySelectorAll('button')].map((b) => b.textContent),
        decorations: box.querySelectorAll('h1, h2, img, svg').length,
        focus: box.contains(document.activeElement) && document.activeElement.textContent,
      }
    );
  });

for (const engine of ENGINES) {
  describe(`in ${engine.name}`, () => {
    const env = useEngine(engine, { site: SITE, testSite: TEST_SITE });

    for (const device of DEVICES.filter((d) => !d.needs || engine[d.needs])) {
      test(`a whole run goes from the start through ${LAST_QUESTION} questions with misses to the closing message and the end, ${device.name}`, async () => {
        const page = await openDrill(env.browser, env.site.url, device.size);
        const press = (selector) => device.press(page, selector);
        await press('#Command1');
        assert.equal(await shown(page, 'Command1'), false);
        for (const name of ['Command2', 'Label8', 'Text1', 'Text2', 'Line2', 'Label2']) {
          assert.ok(await shown(page, name), `${name} shown after the start`);
        }
        const first = await question(page);
        assert.deepEqual([first.mark, first.hint], ['？', false]);

        let clears = 0;
        let missed = false;
        const modes = new Set();
        for (let n = 1; n <= LAST_QUESTION; ++n) {
          const q = await question(page);
          assert.equal(q.number, n);
          const f = fraction(q.angle);
          assert.ok(f.denominator > 1 && q.angle % 1 === 0, `angle ${q.angle}`);
          if (n <= DENOMINATOR_GIVEN_UP_TO)
            assert.equal(q.mode, 1, `question ${n} gives the denominator`);
          modes.add(q.mode);
          const given =
            q.mode === 1
              ? { Text1: String(f.denominator), Text2: '' }
              : { Text1: '', Text2: String(f.numerator) };
          assert.deepEqual({ Text1: q.text1, Text2: q.text2 }, given, `question ${n}'s boxes`);
          const pupilBox = q.mode === 1 ? 'Text2' : 'Text1';
          assert.equal(q.focus, pupilBox);
          missed = false;

          if (n % 7 === 3) {
            // Judged with nothing entered: ？ in mode 1, the hint as it was; in mode 2 the given
            // numerator makes it ×. The pupil's box first: a click on 判定 at once after the one
            // that judged the question before would be the second of a double-click.
            await press(`#${pupilBox}`);
            await press('#Command2');
            const judged = await question(page);
            assert.equal(judged.mark, q.mode === 1 ? '？' : '×');
            if (q.mode === 1) assert.equal(judged.hint, q.hint);
            missed = true;
          }
          if (n % 5 === 1) {
            // Not in lowest terms, so wrong: the hint shows the question's angle, the given box
            // comes back, and the focus stays in the pupil's box, after the judge button's press
            // too.
            await answerByKeyboard(
              page,
              String(2 * (q.mode === 1 ? f.numerator : f.denominator)),
              q.mode
            );
            const again = await question(page);
            assert.equal(again.mark, '×');
            assert.ok(again.hint);
            assert.equal(again.angle, q.angle);
            assert.deepEqual(
              { Text1: again.text1, Text2: again.text2 },
              given,
              'the given box is restored'
            );
            assert.equal(again.focus, pupilBox);
            missed = true;
          }
          if (n === LAST_QUESTION) break;

          const answer = String(q.mode === 1 ? f.numerator : f.denominator);
          if (n % 2 === 0) {
            await answerByKeyboard(page, answer, q.mode);
          } else {
            await press(`#${pupilBox}`);
            await page.type(answer);
            await press('#Command2');
          }
          if (!missed) ++clears;
          const next = await question(page);
          assert.equal(next.mark, '○', `question ${n} answered right`);
          assert.equal(next.hint, false);
          assert.equal(
            next.count,
            clears > 0 ? `${clears}回` : null,
            'the count of first-try clears'
          );
        }
        assert.ok(
          modes.has(2),
          `from question ${DENOMINATOR_GIVEN_UP_TO + 1} on, the numerator may be given`
        );

        // The last answer judged with a held Enter on the button: the message comes up and stays.
        await press(`#${(await question(page)).mode === 1 ? 'Text2' : 'Text1'}`);
        await page.type(await rightAnswer(page));
        await page.focus('#Command2');
        await page.hold('Enter', 3);
        assert.deepEqual(
          await closingMessage(page),
          { open: true, text: 'お疲れ様！', buttons: ['OK'], decorations: 0, focus: 'OK' },
          'no title, no icon'
        );
        assert.deepEqual([await value(page, 'Text1'), await value(page, 'Text2')], ['', '']);
        assert.equal(
          await text(page, 'Label2'),
          `第${LAST_QUESTION}問`,
          'no question after the last'
        );
        assert.equal(
          await text(page, 'Label5'),
          `${missed ? clears : clears + 1}回`,
          'the clears count the last'
        );

        // While it is up, nothing else takes a click, a tap or a key.
        await page.press('#Command2');
        await page.press('#Text2');
        if (device.needs === 'touch') await page.tap('#Command2');
        await page.type('7');
        await page.keys('Tab');
        assert.equal(await mark(page), '○');
        assert.deepEqual([await value(page, 'Text1'), await value(page, 'Text2')], ['', '']);
        assert.deepEqual(
          await closingMessage(page),
          { open: true, text: 'お疲れ様！', buttons: ['OK'], decorations: 0, focus: 'OK' },
          'the focus stays on OK'
        );

        await page.keys('Enter');
        await drillEnded(page);
        assert.equal(
          await page.evaluate(() => document.querySelectorAll('input, button, canvas').length),
          0,
          'nothing is left to answer'
        );
        assert.equal(await page.evaluate(() => document.title), 'ミルポコ…割合を当てよう！');
        assert.deepEqual(await page.errors(), []);
        await page.close();
      });
    }

    test('the last question stays until it is answered right; the closing message ends the drill with Escape as with OK', async () => {
      const page = await openDrill(env.browser, env.testSite.url + WORKED);
      await page.keys('Enter');
      for (let n = 1; n < LAST_QUESTION; ++n) {
        const given = n <= DENOMINATOR_GIVEN_UP_TO;
        await answerByKeyboard(page, given ? '5' : '12', given ? 1 : 2);
      }
      assert.equal(await text(page, 'Label2'), `第${LAST_QUESTION}問`);
      await answerByKeyboard(page, '24', 2);
      assert.equal(await mark(page), '×');
      assert.equal(await page.evaluate(() => document.querySelectorAll('dialog').length), 0);
      await answerByKeyboard(page, '12', 2);
      assert.equal((await closingMessage(page))?.open, true);
      // Clears count only the first-try answers: all but the last.
      assert.equal(await text(page, 'Label5'), `${LAST_QUESTION - 1}回`);
      await page.keys('Escape');
      await drillEnded(page);
      assert.deepEqual(await page.errors(), []);
      await page.close();
    });
  });
}
