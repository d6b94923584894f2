// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// axe-core's rules of WCAG 2.0, 2.1 and 2.2 at levels A and AA, run in every engine on the page at
// each state a pupil meets: the start screen, a question, after a miss, after an empty answer,
// after a right answer, the closing message, the page once the run has ended, the page of a
// drill that cannot start, the page under forced colours (where the engine's driver can force
// them), and the drill in a school's frame of 320 by 240. No rule may find a fault; what axe
// leaves to a person (its "incomplete" results) must be among the rules the accessibility report
// says a person reviewed, and is printed for the report.

import assert from 'node:assert/strict';
import { cp, readdir, writeFile } from 'node:fs/promises';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { describe, test } from 'node:test';

import { LAST_QUESTION, DENOMINATOR_GIVEN_UP_TO } from '../quiz_facts.mjs';
import { SITE, TEST_SITE, serve, useScratchFolder } from '../support.mjs';
import {
  ENGINES,
  WORKED,
  answerByKeyboard,
  drillEnded,
  openDrill,
  openInSchoolFrame,
  question,
  rightAnswer,
  useEngine,
} from './drill.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

// The rules the report lists as reviewed by a person, by their ids in backquotes, in its section
// on what axe-core leaves to a person.
const REPORT = new URL('../../../../docs/accessibility.md', import.meta.url);
const REVIEWED = (() => {
  const text = readFileSync(REPORT, 'utf8');
  const section = text
    .split(/^## /m)
    .find((part) => part.startsWith('What axe-core leaves to a person'));
  assert.ok(section, `${REPORT.pathname} has a section "What axe-core leaves to a person"`);
  return new Set([...section.matchAll(/^\| `([a-z0-9-]+)` \|/gm)].map((m) => m[1]));
})();

// axe's results in the page or frame `target`, injected first where it is not there yet: the
// faults, and what it could not settle, each with the elements it found.
async function audit(target) {
  if (!(await target.evaluate(() => typeof window.axe === 'object'))) await target.inject(AXE);
  return target.evaluate(async (tags) => {
    const results = await window.axe.run(document, {
      runOnly: { type: 'tag', values: tags },
      resultTypes: ['violations', 'incomplete'],
    });
    // Each element found, with the first reason axe gives for it.
    const brief = (rule) => ({
      id: rule.id,
      nodes: rule.nodes.map((node) => {
        const check = [...node.any, ...node.all, ...node.none][0];
        return `${node.target.join(' ')}${check ? ` (${check.message})` : ''}`;
      }),
    });
    return { violations: results.violations.map(brief), incomplete: results.incomplete.map(brief) };
  }, TAGS);
}

// Audits the state and checks it: no fault, and nothing left to a person that the report does not
// say was reviewed. Prints what was left, for the report.
async function check(engine, state, target) {
  const { violations, incomplete } = await audit(target);
  const left = incomplete.map((rule) => `${rule.id}: ${rule.nodes.join('; ')}`);
  console.log(
    `axe-core in ${engine.name}, ${state}: ${violations.length} violations; incomplete: ${left.join(', ') || 'none'}`
  );
  assert.deepEqual(violations, [], `${state}: axe-core's faults`);
  const unreviewed = incomplete.map((rule) => rule.id).filter((id) => !REVIEWED.has(id));
  assert.deepEqual(
    unreviewed,
    [],
    `${state}: left to a person but not reviewed in docs/accessibility.md`
  );
}

for (const engine of ENGINES) {
  describe(`in ${engine.name}`, () => {
    const env = useEngine(engine, { site: SITE, testSite: TEST_SITE });
    const scratch = useScratchFolder();

    test('finds no fault at any state of a run, from the start screen to the end', async () => {
      const page = await openDrill(env.browser, env.testSite.url + WORKED);
      await check(engine, 'the start screen', page);
      await page.keys('Space');
      await check(engine, 'a question', page);
      await answerByKeyboard(page, '4', 1);
      assert.equal((await question(page)).mark, '×');
      await check(engine, 'after a miss, with the hint', page);
      await page.keys('Enter', 'Enter');
      assert.equal((await question(page)).mark, '？');
      await check(engine, 'after an empty answer', page);
      await answerByKeyboard(page, '5', 1);
      await answerByKeyboard(page, '5', 1);
      const right = await question(page);
      assert.deepEqual([right.mark, right.count], ['○', '1回']);
      await check(engine, 'after a right answer, with the count', page);
      for (let n = 3; n <= LAST_QUESTION; ++n) {
        await answerByKeyboard(page, await rightAnswer(page), n <= DENOMINATOR_GIVEN_UP_TO ? 1 : 2);
      }
      await page.waitFor(() => document.querySelector('dialog#MsgBox')?.open, null, {
        what: 'the closing message',
      });
      await check(engine, 'the closing message', page);
      await page.keys('Enter');
      await drillEnded(page);
      await check(engine, 'the page after the end', page);
      await page.close();
    });

    test('finds no fault on the page of a drill that cannot start', async () => {
      // The build's program altered on the server: the browser refuses it by its digest.
      const folder = path.join(scratch.path, `broken-${engine.name}`);
      await cp(SITE, folder, { recursive: true });
      const wasm = (await readdir(folder)).find((name) => name.endsWith('.wasm'));
      await writeFile(path.join(folder, wasm), 'not the program');
      const server = await serve(folder);
      const page = await env.browser.newPage();
      await page.goto(server.url);
      await page.waitFor(
        () =>
          document.documentElement.dataset.drill === 'failed' &&
          document.getElementById('failure').textContent !== '',
        null,
        { what: 'the words of the failure' }
      );
      await check(engine, 'a failure to start', page);
      await page.close();
      await server.close();
    });

    test("finds no fault in a school's frame of 320 by 240, at the start and after a miss", async () => {
      const { page, frame } = await openInSchoolFrame(
        env,
        scratch.path,
        `frame-${engine.name}.html`,
        {
          url: env.testSite.url + WORKED,
          width: 320,
          height: 240,
          viewport: { width: 640, height: 480 },
        }
      );
      await check(engine, 'a frame of 320 by 240, the start screen', frame);
      await frame.evaluate(() => document.getElementById('Command1').click());
      await frame.evaluate(() => {
        document.getElementById('Text2').value = '4';
        document.getElementById('Command2').click();
      });
      assert.equal((await question(frame)).mark, '×');
      await check(engine, 'a frame of 320 by 240, after a miss', frame);
      await page.close();
    });
  });

  // A browser of its own, whose pages all have the system's colours forced on them.
  if (engine.forcedColours) {
    describe(`in ${engine.name}, with forced colours`, () => {
      const env = useEngine(
        { ...engine, launch: () => engine.launch({ forcedColours: true }) },
        { testSite: TEST_SITE }
      );

      test('finds no fault at the start, after a miss and after a right answer', async () => {
        const page = await openDrill(env.browser, env.testSite.url + WORKED);
        assert.equal(
          await page.evaluate(() => matchMedia('(forced-colors: active)').matches),
          true
        );
        await check(engine, 'forced colours, the start screen', page);
        await page.keys('Space');
        await answerByKeyboard(page, '4', 1);
        await check(engine, 'forced colours, after a miss', page);
        await answerByKeyboard(page, '5', 1);
        await check(engine, 'forced colours, after a right answer', page);
        await page.close();
      });
    });
  }
}
