// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// An input method's composition in the answer box, which only Chromium's protocol can stage: the
// Enter that commits it stays with the input method, and the fullwidth digit it gave reads as a
// number. (The rest of the keyboard: scenarios/keyboard.test.mjs, in every engine.)

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { TEST_SITE, focused, mark, openDrill, useChromium } from './support.mjs';

// Every question 150° from 40°.
const WORKED = '#draws=0.9,0.118,0.83';

const env = useChromium({ server: TEST_SITE });

test('leaves an Enter that commits an input method composition to the input method', async () => {
  const page = await openDrill(env.browser, env.server.url + WORKED);
  await page.keyboard.press('Enter');
  assert.equal(await focused(page), 'Text2');
  const cdp = await page.context().newCDPSession(page);
  // Composing ５, committed by Enter: reported as key code 229, then by a composing Enter.
  for (const keyCode of [229, 13]) {
    await cdp.send('Input.imeSetComposition', { text: '５', selectionStart: 1, selectionEnd: 1 });
    await cdp.send('Input.dispatchKeyEvent', {
      type: 'keyDown',
      key: 'Enter',
      code: 'Enter',
      windowsVirtualKeyCode: keyCode,
    });
    await cdp.send('Input.insertText', { text: '５' });
    await cdp.send('Input.dispatchKeyEvent', {
      type: 'keyUp',
      key: 'Enter',
      code: 'Enter',
      windowsVirtualKeyCode: 13,
    });
    assert.equal(
      await focused(page),
      'Text2',
      `the committing Enter (${keyCode}) stays in the box`
    );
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
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
