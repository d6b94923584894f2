// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// A pupil's visits to the page on a school's server, for the tests of updating it: a school's
// folder, a build copied over it, one visit as the pupil gets it, and what the browser keeps.

import assert from 'node:assert/strict';
import { cp, readdir } from 'node:fs/promises';
import path from 'node:path';

import { siteFiles } from '../tools/site_files.mjs';

// Build b: the same tree with one more call between its script and its WebAssembly.
export const SECOND_SITE = process.env.SECTOR_DRILL_SECOND_SITE;
if (!SECOND_SITE)
  throw new Error('SECTOR_DRILL_SECOND_SITE names the second build: run these tests with ctest');

export async function filesOf(site) {
  return (await readdir(site, { recursive: true, withFileTypes: true }))
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(site, path.join(entry.parentPath ?? entry.path, entry.name)));
}

// Copies a build over the folder, as a file share or FTP does, leaving out what `except` matches;
// with `keepTimes`, each file keeps its modification time, as `cp -p` and `rsync -a` do.
export async function copyOver(site, folder, except = () => false, { keepTimes = false } = {}) {
  for (const file of await filesOf(site)) {
    if (!except(file))
      await cp(path.join(site, file), path.join(folder, file), { preserveTimestamps: keepTimes });
  }
}

export const wasmOf = async (site) =>
  (await siteFiles(site)).find((file) => file.endsWith('.wasm'));

// Until the service worker, if the page has one, is done with installing what the visit's update
// check handed it.
async function settle(page) {
  const state = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration) return 'no worker';
    const worker = registration.installing ?? registration.waiting;
    if (!worker) return 'settled';
    return new Promise((done) => {
      const check = () => ['activated', 'redundant'].includes(worker.state) && done('settled');
      worker.addEventListener('statechange', check);
      check();
      setTimeout(() => done(`a worker still ${worker.state}`), 20000);
    });
  });
  assert.ok(state !== undefined && !state.startsWith('a worker'), state);
}

// One visit: which build the page is, whether the drill started (and answers its start
// button), what it said instead, or that nothing answered. A visit that started lasts until the
// page has asked the server which build it holds and the browser has done with what that found.
export async function visit(context, url) {
  const page = await context.newPage();
  // The browser's own error page: neither the server nor a worker answered.
  if (
    !(await page.goto(url).then(
      () => true,
      () => false
    ))
  ) {
    await page.close();
    return { drill: 'unreachable', message: '', fromWorker: false };
  }
  await page
    .waitForFunction(
      () => ['started', 'failed'].includes(document.documentElement.dataset.drill),
      null,
      { timeout: 10000 }
    )
    .catch(() => {});
  const seen = await page.evaluate(() => ({
    build: document.documentElement.dataset.build ?? 'a',
    drill:
      document.documentElement.dataset.drill === 'loading'
        ? 'blank'
        : document.documentElement.dataset.drill,
    message: document.getElementById('failure')?.textContent ?? '',
    fromWorker: navigator.serviceWorker.controller !== null,
  }));
  if (seen.drill === 'started') {
    // Not only a start screen: the quiz runs.
    await page.click('#Command1');
    assert.equal(await page.locator('#Label2').textContent(), '第1問', 'the drill plays');
    await page.waitForFunction(() => document.documentElement.dataset.update === 'checked', null, {
      timeout: 20000,
    });
  }
  if (seen.drill === 'failed' && seen.fromWorker) {
    // A kept build that fails is dropped: not before the browser has let go of it.
    await page
      .waitForFunction(() => document.documentElement.dataset.kept === 'dropped', null, {
        timeout: 20000,
      })
      .catch(() => {});
  }
  await settle(page);
  await page.close();
  return seen;
}

// What the browser keeps of the page: each kept build's files, by their paths on the server.
export async function kept(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  // Not during an install this visit set off: one that is failing has a cache until it fails.
  await page.waitForFunction(() => document.documentElement.dataset.drill !== 'loading');
  if (await page.evaluate(() => document.documentElement.dataset.drill === 'started')) {
    await page.waitForFunction(() => document.documentElement.dataset.update === 'checked', null, {
      timeout: 20000,
    });
  }
  await settle(page);
  const builds = await page.evaluate(async () =>
    Promise.all(
      (await caches.keys()).map(async (name) =>
        (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname)
      )
    )
  );
  await page.close();
  return builds;
}

export const started = (build) => (seen) =>
  seen.drill === 'started' && seen.build === build && seen.message === '';
export const refused = (file) => (seen) => seen.drill === 'failed' && seen.message.includes(file);

export function expect(seen, check, what) {
  assert.ok(check(seen), `${what}: ${JSON.stringify(seen)}`);
}

// One line for a visit, as the pupil got it, for the record.
export function described(seen) {
  const what = seen.drill === 'started' ? `build ${seen.build} started` : `the drill ${seen.drill}`;
  return (
    `${what}${seen.fromWorker ? ' (from the worker)' : ''}` +
    `${seen.message ? `, says ${seen.message.slice(seen.message.indexOf('（先生へ）'))}` : ''}`
  );
}

// A visit, with what the pupil got printed for the record among the test's diagnostics.
export async function visitTold(t, context, url, step) {
  const seen = await visit(context, url);
  t.diagnostic(`${step}: ${described(seen)}`);
  return seen;
}
