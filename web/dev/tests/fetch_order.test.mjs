// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The order in which a first visit fetches the page's files, on which its load figures rely
// (docs/performance.md): the start screen's own files first; the program's script and
// WebAssembly next, each once, while the start screen still loads (before the window's load
// event, not after it); the faces of the questions once the program has come; and only once the
// program is ready what working offline needs: the build's version, the service worker and what
// it keeps. The large icons, which only installing needs, not at all until the browser asks.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { readFile } from 'node:fs/promises';
import path from 'node:path';

import { KINDS, matching, siteFiles } from '../tools/site_files.mjs';
import { throttle } from '../tools/mobile_profile.mjs';
import { workerReady } from './browser.mjs';
import { SITE, serve, useChromium } from './support.mjs';

const env = useChromium();

// In the page, from its start: when the program is ready and when the worker is registered, in
// the page's own time, as its Resource Timing counts.
function record() {
  window.seen_ = {};
  // As the page marks its root, before anything it does then.
  const setAttribute = Element.prototype.setAttribute;
  Element.prototype.setAttribute = function (name, value) {
    if (name === 'data-drill' && value === 'started') window.seen_.ready ??= performance.now();
    return setAttribute.call(this, name, value);
  };
  const register = ServiceWorkerContainer.prototype.register;
  ServiceWorkerContainer.prototype.register = function (...args) {
    window.seen_.registered ??= performance.now();
    return register.apply(this, args);
  };
}

const files = await siteFiles(SITE);
const named = (pattern) => matching(files, pattern);
const PROGRAM = matching(files, KINDS.program);
const START_SCREEN = matching(files, KINDS.startScreen);
const FACES = matching(files, KINDS.faces);
const MANIFEST = JSON.parse(await readFile(path.join(SITE, 'manifest.webmanifest'), 'utf8'));

for (const [link, slow] of [
  ['on this machine', false],
  ["on a slow phone's link (150 ms, 1.6 Mbit/s)", true],
]) {
  test(`a first visit ${link}: the start screen, then the program before the load event, then the rest once it is ready`, async () => {
    assert.equal(PROGRAM.length, 2);
    assert.equal(START_SCREEN.length, 4);
    assert.equal(FACES.length, 2);
    const server = await serve(SITE);
    const context = await env.browser.newContext({ viewport: { width: 415, height: 468 } });
    await context.addInitScript(record);
    const page = await context.newPage();
    if (slow) await throttle(page, { cpu: false });
    await page.goto(server.url);
    await page.waitForFunction(() => document.documentElement.dataset.update === 'checked', null, {
      timeout: 30000,
    });
    await workerReady(page);
    const seen = await page.evaluate(() => ({
      ...window.seen_,
      load: performance.getEntriesByType('navigation')[0].loadEventStart,
      fetched: performance.getEntriesByType('resource').map((entry) => ({
        file: new URL(entry.name).pathname.slice(1),
        start: entry.startTime,
        end: entry.responseEnd,
      })),
    }));
    const starts = (wanted) => seen.fetched.filter(({ file }) => wanted.includes(file));
    const program = starts(PROGRAM);
    assert.deepEqual(program.map(({ file }) => file).sort(), [...PROGRAM].sort(), 'each once');
    for (const { file, start } of program) {
      assert.ok(
        start < seen.load,
        `${file} asked for at ${start} ms, before the load event at ${seen.load} ms`
      );
    }
    const startScreen = starts(START_SCREEN);
    assert.equal(startScreen.length, START_SCREEN.length, 'the start screen loaded');
    const programAsked = Math.min(...program.map(({ start }) => start));
    for (const { file, start } of startScreen) {
      assert.ok(
        start <= programAsked,
        `${file} at ${start} ms, before the program at ${programAsked} ms`
      );
    }

    // The faces: once the program has come (its start lays out text in them, a moment before it
    // is ready).
    const programIn = Math.max(...program.map(({ end }) => end));
    const faces = starts(FACES);
    assert.equal(faces.length, FACES.length, 'the faces came');
    for (const { file, start } of faces) {
      assert.ok(
        start > programIn,
        `${file} asked for at ${start} ms, after the program came at ${programIn} ms`
      );
    }
    assert.ok(seen.ready > 0, 'the program ran');
    const version = seen.fetched.filter(({ file }) => file.startsWith('build.txt'));
    assert.equal(version.length, 1, "the build's version asked for");
    assert.ok(
      version[0].start > seen.ready,
      `the build's version at ${version[0].start} ms, after ready at ${seen.ready} ms`
    );
    assert.ok(seen.registered > seen.ready, 'the worker registered once the program was ready');

    // The worker has kept the build: no icon came, by the page nor by the worker.
    // The large icons, which only installing asks for.
    const icons = MANIFEST.icons.filter((icon) => icon.sizes === '512x512').map((icon) => icon.src);
    assert.equal(icons.length, 2);
    const asked = server.requests.map((request) => request.path.slice(1));
    assert.deepEqual(
      asked.filter((file) => icons.includes(file)),
      [],
      'no icon fetched'
    );
    assert.ok(asked.includes(named(/^credit@2x\.\w+\.png$/)[0]), 'what the worker keeps came');
    await context.close();
    await server.close();
  });
}
