// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The drill by keyboard alone, in every engine: the path of both modes with Enter, which judges
// only on the button; a focused button pressed once by Enter or Space however long it is held
// (where the driver can hold a key); and the order Tab goes in.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { DENOMINATOR_GIVEN_UP_TO } from '../quiz_facts.mjs';
import { SITE, TEST_SITE } from '../support.mjs';
import {
  ENGINES,
  WORKED,
  answerByKeyboard,
  focused,
  mark,
  openDrill,
  question,
  text,
  useEngine,
} from './drill.mjs';

for (const engine of ENGINES) {
  describe(`in ${engine.name}`, () => {
    const env = useEngine(engine, { site: SITE, testSite: TEST_SITE });

    test('walks both modes with Enter, judging only on the button', async () => {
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

      for (let n = 2; n <= DENOMINATOR_GIVEN_UP_TO; ++n) await answerByKeyboard(page, '5', 1);
      // Mode 2: the numerator is given, the denominator asked, with the focus in its box.
      const q = await question(page);
      const first = DENOMINATOR_GIVEN_UP_TO + 1;
      assert.deepEqual([q.number, q.mode, q.text2, q.focus], [first, 2, '5', 'Text1']);
      await page.type('12');
      await page.keys('Enter');
      assert.equal(await focused(page), 'Text2');
      await page.keys('Enter');
      assert.equal(await focused(page), 'Command2');
      assert.equal(await text(page, 'Label2'), `第${first}問`);
      await page.keys('Enter');
      assert.equal(await text(page, 'Label2'), `第${first + 1}問`);
      assert.equal(await text(page, 'Label5'), `${first}回`);
      assert.deepEqual(await page.errors(), []);
      await page.close();
    });

    // Where the engine's driver can hold a key down: WebKit's sends one press however long.
    for (const key of engine.repeats ? ['Enter', 'Space'] : []) {
      test(`presses a focused button once with ${key}, however long it is held`, async () => {
        const page = await openDrill(env.browser, env.testSite.url + WORKED);
        await page.keys(key);
        assert.equal(await text(page, 'Label2'), '第1問');
        await page.type('4');
        await page.focus('#Command2');
        await page.hold(key, 4);
        // One judgement: ×. A second, of the emptied box, would have shown ？.
        assert.equal(await mark(page), '×');
        assert.equal(await text(page, 'Label2'), '第1問');
        await page.close();
      });
    }

    test('goes by tab index and skips hidden controls', async () => {
      const page = await openDrill(env.browser, env.site.url);
      const tabs = async (n, key = 'Tab') => {
        const seen = [];
        for (let i = 0; i < n; ++i) {
          await page.keys(key);
          seen.push(await focused(page));
        }
        return seen;
      };
      assert.deepEqual(await tabs(1), ['Picture1']);
      await page.press('#Command1');
      await page.focus('#Picture1');
      assert.deepEqual(await tabs(3), ['Command2', 'Text1', 'Text2']);
      assert.deepEqual(await tabs(3, 'Shift+Tab'), ['Text1', 'Command2', 'Picture1']);
      await page.close();
    });
  });
}
