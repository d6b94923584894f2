// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// A double-click, as the browser counts one (a click, a second click whose detail is 2, then
// dblclick), presses a button once, in every engine: on 判定 it judges the answer and not the next
// question, which the pupil has not seen yet, so that a first-try clear still counts; on the start
// button it starts once; on the last answer it brings up the closing message, which the second
// click does not dismiss. Single clicks, the keyboard and a script's click() (as assistive
// technology presses) judge each time as before.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { DENOMINATOR_GIVEN_UP_TO, LAST_QUESTION } from '../quiz_facts.mjs';
import { TEST_SITE } from '../support.mjs';
import {
  ENGINES,
  WORKED,
  answerByKeyboard,
  focused,
  openDrill,
  question,
  useEngine,
} from './drill.mjs';

for (const engine of ENGINES) {
  describe(`in ${engine.name}`, () => {
    const env = useEngine(engine, { testSite: TEST_SITE });

    test('a double-click on the start button starts once, and on 判定 judges once', async () => {
      const page = await openDrill(env.browser, env.testSite.url + WORKED);
      await page.evaluate(() => {
        window.clicks = [];
        for (const type of ['click', 'dblclick'])
          document.addEventListener(type, (e) => window.clicks.push(`${type} ${e.detail}`));
      });
      await page.doublePress('#Command1');
      assert.deepEqual(
        await page.evaluate(() => window.clicks),
        ['click 1', 'click 2', 'dblclick 2'],
        "the browser's own double-click"
      );
      let q = await question(page);
      assert.deepEqual(
        [q.number, q.mark, q.focus, q.text2],
        [1, '？', 'Text2', ''],
        'question 1, not judged, the focus kept in its box'
      );

      // Right at the first try, double-clicked: ○, question 2, counted.
      await page.type('5');
      await page.doublePress('#Command2');
      q = await question(page);
      assert.deepEqual(
        [q.number, q.mark, q.count, q.text2, q.focus],
        [2, '○', '1回', '', 'Text2'],
        'judged once: the next question is not judged empty, and the focus stays in its box'
      );
      // So question 2 can still be a first-try clear.
      await answerByKeyboard(page, '5', 1);
      q = await question(page);
      assert.deepEqual([q.number, q.mark, q.count], [3, '○', '2回']);

      // A wrong answer, typed after a click in the box, double-clicked: × once; the given box back
      // and the hint shown.
      await page.press('#Text2');
      await page.type('7');
      await page.doublePress('#Command2');
      q = await question(page);
      assert.deepEqual([q.number, q.mark, q.hint, q.focus], [3, '×', true, 'Text2']);
      // Typed between two clicks on 判定, the second presses however soon it comes (WebKit and
      // Firefox count it the second in a row): ○ after the ×.
      await page.type('5');
      await page.press('#Command2');
      q = await question(page);
      assert.deepEqual([q.number, q.mark], [4, '○']);
      // Two presses that are not a double-click judge twice: ？ after the ？.
      await page.press('#Text2');
      await page.press('#Command2');
      assert.equal((await question(page)).mark, '？');
      await page.evaluate(() => document.getElementById('Command2').click());
      assert.equal((await question(page)).mark, '？');
      await page.focus('#Command2');
      await page.keys('Space');
      assert.equal(await focused(page), 'Text2');
      assert.equal((await question(page)).mark, '？');
      assert.deepEqual(await page.errors(), []);
      await page.close();
    });

    test('a double-click on the last answer brings up the closing message, which stays up', async () => {
      const page = await openDrill(env.browser, env.testSite.url + WORKED);
      await page.keys('Space');
      for (let n = 1; n < LAST_QUESTION; ++n) {
        await answerByKeyboard(
          page,
          n <= DENOMINATOR_GIVEN_UP_TO ? '5' : '12',
          n <= DENOMINATOR_GIVEN_UP_TO ? 1 : 2
        );
      }
      const q = await question(page);
      assert.equal(q.number, LAST_QUESTION);
      await page.type(q.mode === 1 ? '5' : '12');
      await page.doublePress('#Command2');
      const message = await page.waitFor(
        () => {
          const box = document.querySelector('dialog#MsgBox');
          return box?.open && { focus: document.activeElement.textContent };
        },
        null,
        { timeout: 5000, what: 'the closing message' }
      );
      assert.deepEqual(message, { focus: 'OK' });
      // A second double-click, on OK: it closes once, and the drill ends.
      await page.doublePress('#MsgBox button');
      await page.waitFor(() => !document.querySelector('#Form1, dialog'), null, {
        timeout: 5000,
        what: 'the end',
      });
      assert.deepEqual(await page.errors(), []);
      await page.close();
    });
  });
}
