// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The faces Chromium drew each control's text with, from its own font machinery: the served
// subsets, never a face of the system's. (The boxes, colours and the faces the style asks for:
// scenarios/layout.test.mjs, in every engine.)

import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  SITE,
  answerByKeyboard,
  openDrill,
  question,
  rightAnswer,
  useChromium,
} from './support.mjs';

const G = 'Drill Gothic';
const P = 'Drill PGothic';

const env = useChromium({ server: SITE });

async function drawnFaces(page, name) {
  const cdp = await page.context().newCDPSession(page);
  const { root } = await cdp.send('DOM.getDocument');
  const { nodeId } = await cdp.send('DOM.querySelector', {
    nodeId: root.nodeId,
    selector: `#${name}`,
  });
  await cdp.send('CSS.enable');
  const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
  await cdp.detach();
  return [...new Set(fonts.map((f) => f.familyName))];
}

test('draws every caption in the served faces', async () => {
  const page = await openDrill(env.browser, env.server.url);
  // A first-try clear shows the count, then a miss the hint group.
  await page.click('#Command1');
  await answerByKeyboard(page, await rightAnswer(page));
  await answerByKeyboard(page, 'x');
  const given = (await question(page)).mode === 1 ? 'Text1' : 'Text2';
  for (const name of [given, 'Command2', 'Label8', 'Label9', 'Label6', 'Label11']) {
    assert.deepEqual(await drawnFaces(page, name), [G], `${name} drawn in ${G}`);
  }
  for (const name of ['Label2', 'Label4', 'Label5']) {
    assert.deepEqual(await drawnFaces(page, name), [P], `${name} drawn in ${P}`);
  }
  await page.context().close();
});
