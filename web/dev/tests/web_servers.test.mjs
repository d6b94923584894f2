// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The page on the web servers schools run, Debian's nginx and Apache, and Python's: its text files
// and WebAssembly compressed as the guide sets nginx and Apache up, and still whole; a new build
// copied over the old with its files' times kept (cp -p, rsync -a), when the two builds' sw.js
// have the same size and time and so the same validators; the folder's address without its
// slash, online and off; and copies of the drill in folders nested in one another or side by
// side on one server, none of which touches another's offline copy. And the web.config the
// folder carries for IIS, which cannot run here.

import assert from 'node:assert/strict';
import { cp, readFile, stat, truncate, utimes, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';

import { workerReady } from './browser.mjs';
import { SITE, useChromium, useScratchFolder } from './support.mjs';
import { WEB_SERVERS, nginx, revalidated, validatorsOf } from './real_servers.mjs';
import {
  SECOND_SITE,
  copyOver,
  expect,
  filesOf,
  kept,
  refused,
  started,
  visit,
  visitTold,
  wasmOf,
} from './visits.mjs';

const env = useChromium();
const scratch = useScratchFolder();

let copies = 0;
// Build b made to look unchanged, to a server that tells files apart by their size and time, from
// build a in `folder`: the shorter of the two workers is padded to the other's size, and every
// file that both builds have under one name (the page, the worker, the manifest, the build's
// version) gets a's modification time. Returns b's folder, to be copied with its times kept.
async function sameSizesAndTimes(folder) {
  const b = path.join(scratch.path, `b-${++copies}`);
  await cp(SECOND_SITE, b, { recursive: true });
  const pad = async (file, size) =>
    writeFile(file, (await readFile(file, 'utf8')).padEnd(size, ' '));
  const [workerA, workerB] = [path.join(folder, 'sw.js'), path.join(b, 'sw.js')];
  const [sizeA, sizeB] = [(await stat(workerA)).size, (await stat(workerB)).size];
  if (sizeA < sizeB) await pad(workerA, sizeB);
  if (sizeB < sizeA) await pad(workerB, sizeA);
  for (const file of (await filesOf(b)).filter((name) => !/\.[0-9a-f]{10}\.[^./]+$/.test(name))) {
    const old = await stat(path.join(folder, file)).catch(() => null);
    if (old) await utimes(path.join(b, file), old.atime, old.mtime);
  }
  return b;
}

// The files a first visit fetches compressed from a server set up as the guide says: the page,
// its style, its script and its WebAssembly.
const COMPRESSED = [
  /^index\.html$/,
  /^style\.\w+\.css$/,
  /^sector-drill\.\w+\.js$/,
  /^sector-drill\.\w+\.wasm$/,
];

for (const [name, open] of Object.entries(WEB_SERVERS)) {
  describe(`on ${name}`, () => {
    if (name !== 'python') {
      test('the page, its style, script and WebAssembly arrive compressed, and pass their checks', async () => {
        const server = await open();
        await cp(SITE, path.join(server.site, 'drill'), { recursive: true });
        const pupil = await env.browser.newContext();
        const encodings = {};
        // What the page fetched, not the worker's revalidations after it.
        pupil.on('response', async (response) => {
          if (response.request().serviceWorker()) return;
          const file = new URL(response.url()).pathname.replace(/^\/drill\//, '') || 'index.html';
          encodings[file] = (await response.allHeaders())['content-encoding'] ?? 'none';
        });
        const page = await pupil.newPage();
        await page.goto(`${server.url}drill/`);
        await page.waitForFunction(() =>
          ['started', 'failed'].includes(document.documentElement.dataset.drill)
        );
        assert.equal(
          await page.evaluate(() => document.documentElement.dataset.drill),
          'started',
          await page.locator('#failure').textContent()
        );
        // The worker, too, has every file as the build wrote it.
        await workerReady(page);
        for (const file of COMPRESSED) {
          const fetched = Object.keys(encodings).filter((seen) => file.test(seen));
          assert.equal(
            fetched.length > 0 && fetched.every((seen) => encodings[seen] === 'gzip'),
            true,
            `${file}: ${JSON.stringify(encodings)}`
          );
        }
        await pupil.close();
        await server.close();
      });
    }

    test('a new build copied with its times kept, its sw.js of the same size and time: the pupils move to it within two visits', async (t) => {
      const server = await open();
      const folder = path.join(server.site, 'drill');
      await cp(SITE, folder, { recursive: true, preserveTimestamps: true });
      const b = await sameSizesAndTimes(folder);
      const url = `${server.url}drill/`;
      const pupil = await env.browser.newContext();
      const said = (context, step) => visitTold(t, context, url, step);
      expect(await said(pupil, 'a, first visit'), started('a'), 'a, first visit');
      expect(await said(pupil, 'a, second visit'), started('a'), 'a, second visit');

      const before = await stat(path.join(folder, 'sw.js'));
      const validators = await validatorsOf(`${url}sw.js`);
      await copyOver(b, folder, undefined, { keepTimes: true });
      // What makes it hard: the server cannot tell the new sw.js from the old.
      const after = await stat(path.join(folder, 'sw.js'));
      assert.notEqual(
        await readFile(path.join(folder, 'sw.js'), 'utf8'),
        await readFile(path.join(SITE, 'sw.js'), 'utf8'),
        "b's own worker"
      );
      assert.equal(after.size, before.size, 'the same size');
      assert.equal(
        Math.floor(after.mtimeMs / 1000),
        Math.floor(before.mtimeMs / 1000),
        'the same second'
      );
      assert.deepEqual(await validatorsOf(`${url}sw.js`), validators, 'the same validators');
      assert.equal(
        await revalidated(`${url}sw.js`, validators),
        304,
        'a revalidation is told "unchanged"'
      );

      const moved = [];
      for (let n = 1; n <= 3; ++n) moved.push(await said(pupil, `b copied, visit ${n}`));
      assert.ok(
        started('a')(moved[0]) || started('b')(moved[0]),
        `first visit after: ${JSON.stringify(moved[0])}`
      );
      expect(moved[1], started('b'), 'second visit after the copy');
      expect(moved[2], started('b'), 'third visit after the copy');
      const builds = await kept(pupil, url);
      assert.equal(builds.length, 1, 'one build is kept');
      assert.ok(builds[0].includes(`/drill/${await wasmOf(SECOND_SITE)}`), 'build b');
      const newcomer = await env.browser.newContext();
      expect(await said(newcomer, 'a first-time visitor'), started('b'), 'a first-time visitor');
      await newcomer.close();
      await pupil.close();
      await server.close();
    });

    test("the folder's address without its slash opens the drill, and without a network the kept one", async () => {
      const server = await open();
      await cp(SITE, path.join(server.site, 'drill'), { recursive: true });
      const pupil = await env.browser.newContext();
      // Kept by its address with the slash, as a teacher hands it out.
      await visit(pupil, `${server.url}drill/`);
      await visit(pupil, `${server.url}drill/`);
      const newcomer = await env.browser.newContext();
      expect(
        await visit(newcomer, `${server.url}drill`),
        started('a'),
        'without the slash, online'
      );
      await newcomer.close();
      await server.stop();
      const offline = await visit(pupil, `${server.url}drill`);
      expect(offline, started('a'), 'without the slash, without the server');
      assert.ok(offline.fromWorker);
      await pupil.close();
      await server.close();
    });
  });
}

// Each folder's drill the browser keeps: the scopes of its workers and of their caches.
async function keptBy(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  const held = await page.evaluate(async () => ({
    workers: (await navigator.serviceWorker.getRegistrations())
      .map((r) => new URL(r.scope).pathname)
      .sort(),
    caches: (await caches.keys()).map((key) => new URL(key.split(' ')[1]).pathname).sort(),
  }));
  await page.close();
  return held;
}

test("copies of the drill nested in one another and side by side on one server keep each other's offline copy whole", async (t) => {
  const server = await nginx();
  const pupil = await env.browser.newContext();
  const said = (folder, step) => visitTold(t, pupil, server.url + folder, `${folder}, ${step}`);
  const keep = async (folder) => {
    await said(folder, 'first visit');
    expect(await said(folder, 'second visit'), started('a'), `${folder}, kept`);
  };
  const wasmA = await wasmOf(SITE);
  await cp(SITE, path.join(server.site, 'drill'), { recursive: true });
  await cp(SITE, path.join(server.site, 'drill-b'), { recursive: true });
  await keep('drill/');
  await keep('drill-b/');
  const bothKept = { workers: ['/drill-b/', '/drill/'], caches: ['/drill-b/', '/drill/'] };
  assert.deepEqual(await keptBy(pupil, server.url), bothKept);

  // A copy of the same build below the kept one, opened while half copied: the kept folder's
  // worker covers that page too, and that page fails.
  const nested = path.join(server.site, 'drill', 'test');
  await cp(SITE, nested, { recursive: true });
  await truncate(
    path.join(nested, wasmA),
    Math.floor((await stat(path.join(nested, wasmA))).size / 2)
  );
  expect(await said('drill/test/', 'half copied'), refused(wasmA), 'drill/test/, half copied');
  assert.deepEqual(
    await keptBy(pupil, server.url),
    bothKept,
    'what the pupil kept, after that page failed'
  );
  await cp(path.join(SITE, wasmA), path.join(nested, wasmA));
  await said('drill/test/', 'copied whole');
  expect(await said('drill/test/', 'next visit'), started('a'), 'drill/test/, kept');

  // The folder above fails from its own worker, its kept copy damaged: it drops its own only.
  const page = await pupil.newPage();
  await page.goto(server.url + 'drill/');
  await page.waitForFunction(() => document.documentElement.dataset.drill === 'started');
  await page.evaluate(async (wasm) => {
    const key = (await caches.keys()).find((name) =>
      name.startsWith(`sector-drill ${location.href} `)
    );
    await (
      await caches.open(key)
    ).put(
      wasm,
      new Response(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]), {
        headers: { 'Content-Type': 'application/wasm' },
      })
    );
  }, wasmA);
  await page.close();
  expect(await said('drill/', 'its kept copy damaged'), refused(wasmA), 'drill/, damaged');
  // The registration goes once its last page has: until then it is listed.
  let after;
  for (const deadline = Date.now() + 20000; Date.now() < deadline;) {
    after = await keptBy(pupil, server.url + 'drill-b/');
    if (!after.workers.includes('/drill/')) break;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.deepEqual(
    after,
    { workers: ['/drill-b/', '/drill/test/'], caches: ['/drill-b/', '/drill/test/'] },
    'what the pupil kept, after that'
  );

  // Without the server: each kept copy starts from its own worker, and no worker answers for the
  // folder that dropped its own.
  await server.stop();
  for (const folder of ['drill-b/', 'drill/test/']) {
    const offline = await said(folder, 'without the server');
    expect(offline, started('a'), `${folder} without the server`);
    assert.ok(offline.fromWorker, `${folder} from its worker`);
  }
  expect(
    await said('drill/', 'without the server'),
    (seen) => seen.drill === 'unreachable',
    'drill/ without the server'
  );
  await pupil.close();
  await server.close();
});

test('the web.config for IIS is well-formed and gives a type to every kind of file the folder has', async () => {
  const text = await readFile(path.join(SITE, 'web.config'), 'utf8');
  const page = await env.browser.newPage();
  const read = await page.evaluate((xml) => {
    const doc = new DOMParser().parseFromString(xml, 'application/xml');
    const error = doc.querySelector('parsererror');
    if (error) return { error: error.textContent };
    const content = doc.querySelector('configuration > system\\.webServer > staticContent');
    return {
      removed: [...content.querySelectorAll('remove')].map((e) => e.getAttribute('fileExtension')),
      types: Object.fromEntries(
        [...content.querySelectorAll('mimeMap')].map((e) => [
          e.getAttribute('fileExtension'),
          e.getAttribute('mimeType'),
        ])
      ),
      compressed: doc
        .querySelector('system\\.webServer > urlCompression')
        ?.getAttribute('doStaticCompression'),
      // Locked to the server's own configuration: in a folder's web.config, IIS refuses the folder.
      locked: doc.querySelector('httpCompression') !== null,
    };
  }, text);
  await page.close();
  assert.equal(read.error, undefined, 'well-formed');
  const extensions = [...new Set((await filesOf(SITE)).map((file) => path.extname(file)))]
    .filter((extension) => extension !== '.config')
    .sort();
  assert.deepEqual(Object.keys(read.types).sort(), extensions, 'every extension of the folder');
  assert.deepEqual(read.removed.sort(), extensions, 'each removed before it is added');
  for (const [extension, type] of [
    ['.wasm', 'application/wasm'],
    ['.webmanifest', 'application/manifest+json'],
    ['.woff2', 'font/woff2'],
    ['.js', 'text/javascript'],
    ['.html', 'text/html'],
    ['.css', 'text/css'],
  ]) {
    assert.equal(read.types[extension], type, extension);
  }
  assert.equal(read.compressed, 'true');
  assert.equal(read.locked, false, 'no section IIS refuses in a folder');
});
