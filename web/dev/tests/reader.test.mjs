// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// What a screen reader gets from the page, read from Chromium's accessibility tree: the names
// of the boxes, the meaning of the verdict mark, the hint and the figure, and the words the
// live region speaks after each event without the pupil moving anywhere.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { DENOMINATOR_GIVEN_UP_TO, LAST_QUESTION } from './quiz_facts.mjs';
import { TEST_SITE, answerByKeyboard, focused, openDrill, useChromium } from './support.mjs';

// Every question 150° from 40°; the numerator given once the denominator no longer is.
const WORKED = '#draws=0.9,0.118,0.83';

const env = useChromium({ server: TEST_SITE });

// The accessibility tree of a page: a control's node by the id of its element.
async function readerView(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Accessibility.enable');
  const { root } = await cdp.send('DOM.getDocument');
  const value = (field) => field?.value ?? '';
  // All text a node holds for the reader, from its unignored descendants.
  const spoken = async (node) => {
    if (node.ignored) return '';
    if (value(node.role) === 'StaticText') return value(node.name);
    const { nodes } = await cdp.send('Accessibility.getChildAXNodes', { id: node.nodeId });
    return (await Promise.all(nodes.map(spoken))).join('');
  };
  const view = {};
  const ids = await page.evaluate(() => [...document.querySelectorAll('[id]')].map((e) => e.id));
  for (const id of ids) {
    const { nodeId } = await cdp.send('DOM.querySelector', {
      nodeId: root.nodeId,
      selector: `#${id}`,
    });
    const { nodes } = await cdp.send('Accessibility.getPartialAXTree', {
      nodeId,
      fetchRelatives: false,
    });
    const node = nodes[0];
    view[id] = {
      ignored: node.ignored,
      role: value(node.role),
      name: value(node.name),
      description: value(node.description),
      live: node.properties?.find((p) => p.name === 'live')?.value?.value,
      text: await spoken(node),
    };
  }
  await cdp.detach();
  return (id) => view[id] ?? { ignored: true };
}

describe('a screen reader', () => {
  test('hears what each control is, and what the mark, the hint and the figure mean', async () => {
    // 150° from 40°, then 30°.
    const page = await openDrill(
      env.browser,
      env.server.url + '#draws=0.9,0.118,0.83,0.9,0.118,0.02'
    );
    let tree = await readerView(page);
    assert.deepEqual(
      [tree('Command1').role, tree('Command1').name],
      ['button', 'ここをクリックしてスタート！']
    );
    assert.deepEqual([tree('Picture1').role, tree('Picture1').name], ['image', 'おうぎ形の図']);
    assert.deepEqual([tree('Image2').role, tree('Image2').name], ['image', '割合を当てよう！']);
    assert.ok(tree('Text2').ignored, 'hidden controls are not read');

    await page.keyboard.press('Enter');
    await answerByKeyboard(page, '4');
    tree = await readerView(page);
    assert.deepEqual([tree('Text2').role, tree('Text2').name], ['textbox', '分子']);
    assert.deepEqual([tree('Text1').role, tree('Text1').name], ['textbox', '分母']);
    assert.deepEqual([tree('Command2').role, tree('Command2').name], ['button', '判定']);
    assert.equal(tree('Label2').text, '第1問');
    assert.deepEqual([tree('Label8').role, tree('Label8').name], ['image', '不正解']);
    assert.deepEqual([tree('Label9').role, tree('Label9').name], ['image', '150°/360°']);
    assert.equal(tree('Picture1').description, '中心角150°のおうぎ形');
    // The rest of the hint is told by its angle; the bars and blanks say nothing.
    for (const name of ['Label6', 'Label7', 'Label10', 'Label11', 'Label12', 'Line1', 'Line2']) {
      assert.ok(tree(name).ignored, `${name} is not read on its own`);
    }

    await page.click('#Command2');
    assert.equal((await readerView(page))('Label8').name, '未入力');
    await answerByKeyboard(page, '5');
    tree = await readerView(page);
    assert.equal(tree('Label8').name, '正解');
    assert.equal(tree('Label2').text, '第2問');
    assert.equal(tree('Picture1').description, '中心角30°のおうぎ形', 'the new figure');
    await page.context().close();
  });

  test('is told each verdict, the hint, the count and the next question', async () => {
    const page = await openDrill(env.browser, env.server.url + WORKED);
    const said = async () => {
      const tree = await readerView(page);
      const region = tree('announcer');
      assert.equal(region.role, 'status');
      assert.equal(region.live, 'polite');
      return region.text;
    };
    assert.equal(await said(), '');
    await page.keyboard.press('Enter');
    assert.equal(await said(), '第1問。分母は12。分子を入れてください。中心角150°のおうぎ形。');
    await answerByKeyboard(page, '5');
    assert.equal(
      await said(),
      '正解。１発クリア1回。第2問。分母は12。分子を入れてください。中心角150°のおうぎ形。'
    );
    await answerByKeyboard(page, '3');
    assert.equal(await said(), '不正解。ヒントは150°/360°。分子を入れてください。');
    assert.equal(await focused(page), 'Text2', 'the box to fill has the focus');
    await page.click('#Command2');
    assert.equal(await said(), '未入力。分子を入れてください。');
    assert.equal(await focused(page), 'Text2');
    await page.click('#Command2');
    assert.equal(await said(), '未入力。分子を入れてください。', 'said again');
    await answerByKeyboard(page, '5');
    // A right answer after misses: no new count.
    assert.equal(
      await said(),
      '正解。第3問。分母は12。分子を入れてください。中心角150°のおうぎ形。'
    );
    for (let n = 3; n <= DENOMINATOR_GIVEN_UP_TO; ++n) await answerByKeyboard(page, '5');
    const first = DENOMINATOR_GIVEN_UP_TO + 1;
    assert.equal(
      await said(),
      `正解。１発クリア${DENOMINATOR_GIVEN_UP_TO - 1}回。第${first}問。分子は5。分母を入れてください。中心角150°のおうぎ形。`
    );
    // Where the numerator is given, a wrong denominator and an empty one are both misses (the given
    // numerator makes an empty box a wrong answer): told with the hint and the box to fill, which
    // has the focus.
    await answerByKeyboard(page, '24');
    assert.equal(await said(), '不正解。ヒントは150°/360°。分母を入れてください。');
    assert.equal(await focused(page), 'Text1');
    await page.click('#Command2');
    assert.equal(
      await said(),
      '不正解。ヒントは150°/360°。分母を入れてください。',
      'an empty denominator'
    );
    assert.equal(await focused(page), 'Text1');
    // Shown nowhere on the screen.
    const box = await page.locator('#announcer').boundingBox();
    assert.ok(
      box.width <= 1 && box.height <= 1,
      `the region takes no room: ${JSON.stringify(box)}`
    );
    await page.context().close();
  });

  test('finds the closing message as a dialog with its text and OK', async () => {
    const page = await openDrill(env.browser, env.server.url + WORKED);
    await page.keyboard.press('Enter');
    for (let n = 1; n <= LAST_QUESTION; ++n)
      await answerByKeyboard(page, n <= DENOMINATOR_GIVEN_UP_TO ? '5' : '12');
    const tree = await readerView(page);
    assert.deepEqual([tree('MsgBox').role, tree('MsgBox').name], ['dialog', 'お疲れ様！']);
    // The last verdict, which the drill behind the message can no longer speak, comes with it.
    assert.equal(tree('MsgBox').description, `正解。１発クリア${LAST_QUESTION}回。`);
    const said = await page.locator('#MsgBox-said').boundingBox();
    assert.ok(said.width <= 1 && said.height <= 1, 'and is not shown');
    assert.ok(tree('Command2').ignored, 'the drill behind it is out of reach');
    await page.context().close();
  });
});
