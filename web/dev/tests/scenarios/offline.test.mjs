// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The page without a network, in every engine: after one visit, with the server gone, a reload
// comes from the service worker, fonts and pictures too, and the drill starts and plays.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { SITE, serve } from '../support.mjs';
import {
  ENGINES,
  answerByKeyboard,
  drillShown,
  mark,
  question,
  rightAnswer,
  useEngine,
} from './drill.mjs';

for (const engine of ENGINES) {
  describe(`in ${engine.name}`, () => {
    const env = useEngine(engine);

    test('starts and plays again after one visit, with the server gone', async () => {
      const server = await serve(SITE);
      try {
        const page = await env.browser.newPage();
        await page.goto(server.url);
        await drillShown(page);
        // Until the worker of this build is in charge, with every file kept.
        await page.evaluate(async () => {
          const worker = (await navigator.serviceWorker.ready).active;
          if (worker.state !== 'activated') {
            await new Promise((done) =>
              worker.addEventListener('statechange', () => worker.state === 'activated' && done())
            );
          }
        });
        await server.close();
        assert.equal(
          await fetch(server.url).then(
            () => 'answered',
            () => 'gone'
          ),
          'gone'
        );

        await page.reload();
        await drillShown(page);
        assert.ok(
          await page.evaluate(() => navigator.serviceWorker.controller !== null),
          'served by the worker'
        );
        // The fonts and pictures came too.
        assert.ok(
          await page.evaluate(() =>
            [...document.images].every((i) => i.complete && i.naturalWidth > 0)
          )
        );
        for (const face of ['Drill Gothic', 'Drill PGothic']) {
          assert.deepEqual(
            await page.evaluate(
              (face) =>
                document.fonts
                  .load(`29px "${face}"`, '判定')
                  .then((faces) => faces.map((f) => f.status)),
              face
            ),
            ['loaded'],
            face
          );
        }
        await page.keys('Enter');
        await answerByKeyboard(page, await rightAnswer(page));
        assert.equal(await mark(page), '○');
        assert.equal((await question(page)).number, 2);
        await answerByKeyboard(page, '1000');
        assert.equal(await mark(page), '×');
        assert.deepEqual(await page.errors(), []);
        await page.close();
      } finally {
        await server.close();
      }
    });
  });
}
