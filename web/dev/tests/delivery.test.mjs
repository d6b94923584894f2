// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The page on a school's web server, updated as schools update it: the new build copied over the
// old one file by file, in any order, while pupils keep coming back with the same browser, and
// new ones come for the first time. A page only ever runs the files of one build, the service
// worker takes a build only when it is whole, a browser moves to the new build within two
// visits of the server holding it whole, and a page that cannot start says so.

import assert from 'node:assert/strict';
import { cp, readFile, rm, truncate, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';

import { siteFiles } from '../tools/site_files.mjs';
import { SITE, serve, useChromium, useScratchFolder } from './support.mjs';
import {
  SECOND_SITE,
  copyOver,
  expect,
  kept,
  refused,
  started,
  visit,
  visitTold,
  wasmOf,
} from './visits.mjs';

const env = useChromium();
const scratch = useScratchFolder();

let folders = 0;
// A school's folder on its server, holding a copy of `site`.
async function schoolFolder(site) {
  const folder = path.join(scratch.path, `server-${++folders}`);
  await cp(site, folder, { recursive: true });
  return folder;
}

describe('an update copied onto the server', () => {
  test('never mixes two builds, keeps the old one whole until the new is, then moves within two visits', async (t) => {
    const folder = await schoolFolder(SITE);
    const server = await serve(folder);
    const pupil = await env.browser.newContext();
    const wasmB = await wasmOf(SECOND_SITE);
    // Each visit as the pupil got it, printed for the record.
    const visitSaid = (context, url, step) => visitTold(t, context, url, step);

    expect(
      await visitSaid(pupil, server.url, 'a, first visit'),
      started('a'),
      'build a, first visit'
    );
    const second = await visitSaid(pupil, server.url, 'a, second visit');
    expect(second, started('a'), 'build a, second visit');
    assert.ok(second.fromWorker, 'from the worker');

    // Everything of build b but its WebAssembly.
    await copyOver(SECOND_SITE, folder, (file) => file === wasmB);
    for (let n = 1; n <= 3; ++n) {
      expect(
        await visitSaid(pupil, server.url, `b copied but its wasm, visit ${n}`),
        started('a'),
        `b copied but its wasm, visit ${n}`
      );
    }
    const newcomer = await env.browser.newContext();
    const refusedVisit = await visitSaid(
      newcomer,
      server.url,
      'a first-time visitor during the copy'
    );
    expect(refusedVisit, refused(wasmB), 'a first-time visitor during the copy');
    assert.match(refusedVisit.message, /404/);
    await newcomer.close();

    // The copy done.
    await copyOver(SECOND_SITE, folder, (file) => file !== wasmB);
    const moved = [];
    for (let n = 1; n <= 3; ++n)
      moved.push(await visitSaid(pupil, server.url, `the copy completed, visit ${n}`));
    assert.ok(
      started('a')(moved[0]) || started('b')(moved[0]),
      `first visit after: ${JSON.stringify(moved[0])}`
    );
    expect(moved[1], started('b'), 'second visit after the copy');
    expect(moved[2], started('b'), 'third visit after the copy');
    const builds = await kept(pupil, server.url);
    assert.equal(builds.length, 1, 'one build is kept');
    assert.ok(builds[0].includes(`/${wasmB}`), 'build b');
    await pupil.close();
    await server.close();
  });

  // What reaches the browser instead of b's WebAssembly while the server is not yet whole.
  const BROKEN = [
    ['missing (404)', (file) => rm(file)],
    [
      'half copied',
      (file) => readFile(file).then((bytes) => truncate(file, Math.floor(bytes.length / 2))),
    ],
    [
      "build a's bytes, as a proxy holding an old copy gives them",
      async (file) => writeFile(file, await readFile(path.join(SITE, await wasmOf(SITE)))),
    ],
  ];
  for (const [what, breakIt] of BROKEN) {
    test(`with b's WebAssembly ${what}: the old build keeps serving, a new visitor is told, and it heals`, async () => {
      const folder = await schoolFolder(SITE);
      const server = await serve(folder);
      const pupil = await env.browser.newContext();
      await visit(pupil, server.url);
      await visit(pupil, server.url);

      await copyOver(SECOND_SITE, folder);
      const wasmB = await wasmOf(SECOND_SITE);
      await breakIt(path.join(folder, wasmB));
      for (let n = 1; n <= 2; ++n)
        expect(await visit(pupil, server.url), started('a'), `returning pupil, visit ${n}`);
      const newcomer = await env.browser.newContext();
      expect(await visit(newcomer, server.url), refused(wasmB), 'a first-time visitor');

      await cp(path.join(SECOND_SITE, wasmB), path.join(folder, wasmB));
      await visit(pupil, server.url);
      expect(await visit(pupil, server.url), started('b'), 'the returning pupil, two visits after');
      expect(await visit(newcomer, server.url), started('b'), 'the other pupil, next visit');
      await newcomer.close();
      await pupil.close();
      await server.close();
    });
  }

  test("with b's version copied before its worker and page: the old build keeps serving, then moves within two visits", async () => {
    const folder = await schoolFolder(SITE);
    const server = await serve(folder);
    const pupil = await env.browser.newContext();
    await visit(pupil, server.url);
    await visit(pupil, server.url);

    // The page asks for b's worker and gets a's.
    await copyOver(SECOND_SITE, folder, (file) => ['sw.js', 'index.html'].includes(file));
    for (let n = 1; n <= 2; ++n)
      expect(await visit(pupil, server.url), started('a'), `returning pupil, visit ${n}`);
    await copyOver(SECOND_SITE, folder);
    await visit(pupil, server.url);
    expect(await visit(pupil, server.url), started('b'), 'two visits after the copy');
    await pupil.close();
    await server.close();
  });

  test('a 404 of a file the page does not need at once still fails the install, whole or nothing', async () => {
    const folder = await schoolFolder(SITE);
    const server = await serve(folder);
    const pupil = await env.browser.newContext();
    await visit(pupil, server.url);
    // The banner for screens of twice the density: kept for working offline, not shown here.
    const twice = (site) =>
      siteFiles(site).then((files) => files.find((file) => file.startsWith('banner@2x')));
    const banner = await twice(SECOND_SITE);
    await copyOver(SECOND_SITE, folder);
    await rm(path.join(folder, banner));
    // a's build has the same picture under the same name: take a's away too.
    await rm(path.join(folder, await twice(SITE)), { force: true });

    for (let n = 1; n <= 2; ++n)
      expect(await visit(pupil, server.url), started('a'), `returning pupil, visit ${n}`);
    const builds = await kept(pupil, server.url);
    assert.equal(builds.length, 1);
    assert.ok(
      builds[0].includes(`/${await wasmOf(SITE)}`) &&
        builds[0].some((file) => file.startsWith('/banner@2x')),
      'build a, whole, is what is kept'
    );
    // A first visitor plays build b: the page itself, on a screen of ordinary density, needs no
    // banner of twice the size.
    const newcomer = await env.browser.newContext();
    expect(await visit(newcomer, server.url), started('b'), 'a first-time visitor');

    await cp(path.join(SECOND_SITE, banner), path.join(folder, banner));
    await visit(pupil, server.url);
    expect(await visit(pupil, server.url), started('b'), 'two visits after the banner came');
    await newcomer.close();
    await pupil.close();
    await server.close();
  });

  test('a kept build that fails to start is dropped, and the next visit asks the server', async () => {
    const folder = await schoolFolder(SITE);
    const server = await serve(folder);
    const pupil = await env.browser.newContext();
    await visit(pupil, server.url);
    // Whatever damaged it: the WebAssembly the worker answers with is not this build's.
    const wasm = await wasmOf(SITE);
    const page = await pupil.newPage();
    await page.goto(server.url);
    // Once this page has its WebAssembly: damaged before, it would fail itself and drop the build.
    await page.waitForFunction(() => document.documentElement.dataset.drill === 'started');
    await page.evaluate(async (wasm) => {
      const cache = await caches.open((await caches.keys())[0]);
      await cache.put(
        wasm,
        new Response(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]), {
          headers: { 'Content-Type': 'application/wasm' },
        })
      );
    }, wasm);
    await page.close();

    const broken = await visit(pupil, server.url);
    expect(broken, refused(wasm), 'the damaged build');
    assert.ok(broken.fromWorker);
    const healed = await visit(pupil, server.url);
    expect(healed, started('a'), 'the next visit');
    assert.equal(healed.fromWorker, false, 'from the server, the damaged copy gone');
    expect(await visit(pupil, server.url), started('a'), 'and the one after');
    await pupil.close();
    await server.close();
  });
});

// The page's own words when it cannot start: one line for the pupil, one for the teacher.
const PUPIL =
  'ドリルを始められませんでした。ページを読み込み直してください。直らないときは、先生に知らせてください。';

async function failedPage(url, init) {
  const context = await env.browser.newContext({ viewport: { width: 415, height: 468 } });
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.drill === 'failed', null, {
    timeout: 10000,
  });
  const shown = await page.evaluate(() => {
    const box = document.getElementById('failure');
    const rect = box.getBoundingClientRect();
    const [pupil, teacher] = [...box.querySelectorAll('p')].map((p) => p.textContent);
    return {
      role: box.getAttribute('role'),
      pupil,
      teacher,
      seen: box.checkVisibility() && rect.width > 100 && rect.height > 40,
      drillHidden: !document.getElementById('Form1').checkVisibility(),
    };
  });
  const cdp = await context.newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  shown.heard = nodes.filter((n) => n.role?.value === 'alert').map((n) => n.name?.value ?? '');
  const texts = nodes.filter((n) => n.role?.value === 'StaticText').map((n) => n.name?.value);
  shown.read = texts.join('');
  await context.close();
  return shown;
}

describe('a page that cannot start', () => {
  const CASES = [
    [
      'its WebAssembly is missing',
      async (folder) => rm(path.join(folder, await wasmOf(folder))),
      null,
      /sector-drill\.\w+\.wasm」を読み込めませんでした（サーバーの応答 404）/,
    ],
    // The server's file half copied, or a proxy on the way holding an old or half copy of it.
    [
      'its WebAssembly is half copied',
      async (folder) => {
        const file = path.join(folder, await wasmOf(folder));
        await truncate(file, Math.floor((await readFile(file)).length / 2));
      },
      null,
      /wasm」を読み込めませんでした（中身がこのページの版のものと違います）。.*途中のプロキシ（キャッシュサーバー）が古い写しか途中までの写し/,
    ],
    [
      'its script is missing',
      async (folder) =>
        rm(
          path.join(
            folder,
            (await siteFiles(folder)).find((file) => file.endsWith('.js'))
          )
        ),
      null,
      /sector-drill\.\w+\.js」を読み込めませんでした/,
    ],
    [
      'the browser has no WebAssembly',
      null,
      () => {
        delete window.WebAssembly;
      },
      /WebAssembly が使えないか、止められています/,
    ],
    // As Safari before 16 does under the page's policy, which it does not understand.
    [
      'the browser blocks WebAssembly',
      null,
      () => {
        const refuse = () =>
          Promise.reject(
            new WebAssembly.CompileError(
              "Refused to create a WebAssembly object because 'unsafe-eval' is not an allowed source of script"
            )
          );
        WebAssembly.instantiateStreaming = refuse;
        WebAssembly.instantiate = refuse;
      },
      /止められています（CompileError: Refused to create a WebAssembly object/,
    ],
    [
      'its HTML is of another build',
      async (folder) => {
        const file = path.join(folder, 'index.html');
        await writeFile(
          file,
          (await readFile(file, 'utf8')).replace(/<div id="Label5"[^>]*><\/div>/, '')
        );
      },
      null,
      /起動中にエラーが起きました（.*Label5/,
    ],
  ];
  for (const [what, damage, init, teacher] of CASES) {
    test(`says so when ${what}, to the pupil, the teacher and a screen reader`, async () => {
      const folder = await schoolFolder(SITE);
      if (damage) await damage(folder);
      const server = await serve(folder);
      const shown = await failedPage(server.url, init);
      await server.close();
      assert.equal(shown.role, 'alert');
      assert.equal(shown.pupil, PUPIL);
      assert.match(shown.teacher, /^（先生へ）/);
      assert.match(shown.teacher, teacher);
      assert.match(
        shown.teacher,
        /Safari は 16 以降（iPad は iPadOS 16 以降）/,
        'which browsers run it'
      );
      assert.ok(shown.seen, 'in view');
      assert.ok(shown.drillHidden, 'instead of a start button that does nothing');
      assert.ok(
        shown.read.includes(PUPIL) && shown.heard.length === 1,
        `read out as an alert: ${shown.heard}`
      );
    });
  }

  test('shows nothing of it when the drill starts', async () => {
    const server = await serve(SITE);
    const context = await env.browser.newContext({ viewport: { width: 415, height: 468 } });
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => document.documentElement.dataset.drill === 'started');
    assert.deepEqual(
      await page.evaluate(() => {
        const box = document.getElementById('failure');
        const rect = box.getBoundingClientRect();
        return [box.textContent, rect.height];
      }),
      ['', 0]
    );
    await context.close();
    await server.close();
  });
});
