// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// What the scenarios share: a browser and servers for the tests of one engine, and the drill as
// a pupil reads and answers it, through any engine's page.

import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, afterEach, before } from 'node:test';

import { fraction, readQuestion, serve } from '../support.mjs';

export { ENGINES } from '../engines/index.mjs';

// Every question 150° from 40°; the mode draw asks for the denominator from question 11 on.
export const WORKED = '#draws=0.9,0.118,0.83';

// The engine's browser, and a server for each folder given by name, for the tests of the
// enclosing describe: launched before the first, ended after the last, however they went. A
// page a failed test left open is closed after it (WebKit's driver holds one at a time).
export function useEngine(engine, folders = {}) {
  const env = {};
  before(async () => {
    env.browser = await engine.launch();
    for (const [name, folder] of Object.entries(folders)) env[name] = await serve(folder);
  });
  afterEach(() => env.browser?.closePages());
  after(async () => {
    await env.browser?.close();
    for (const name of Object.keys(folders)) await env[name]?.close();
  });
  return env;
}

// The drill at `url` in a frame of `width` by `height` on a school's page of its own, written as
// `name` into `folder` and served from there (env.school, one server for the describe), in a
// browser's page of `viewport`; `style` the school page's own. The page and the frame, once the
// drill shows in the frame at that size.
export async function openInSchoolFrame(
  env,
  folder,
  name,
  { url, width, height, viewport, style }
) {
  const file = path.join(folder, name);
  await writeFile(
    file,
    `<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>学校のページ</title><link rel="icon" href="data:,">
${style ? `<style>${style}</style>` : ''}</head>
<body><iframe id="drill" title="割合を当てよう！" width="${width}" height="${height}" src="${url}"></iframe></body>
</html>`
  );
  env.school ??= await serve(folder);
  const page = await env.browser.newPage(viewport);
  await page.goto(env.school.url + name);
  const frame = await page.frame('#drill');
  await drillShown(frame);
  assert.deepEqual(await frame.evaluate(() => [innerWidth, innerHeight]), [width, height]);
  return { page, frame };
}

// A new page showing the drill, at the window's own size unless told otherwise.
export async function openDrill(browser, url, size) {
  const page = await browser.newPage(size);
  await page.goto(url);
  await drillShown(page);
  return page;
}

// Until the start screen is whole and the program runs behind it: the page says so on its root,
// the fonts and the pictures are in. A page that says the drill cannot start fails at once,
// with its words.
export async function drillShown(page) {
  const state = await page.waitFor(
    () => {
      const drill = document.documentElement.getAttribute('data-drill');
      if (drill === 'failed') return { failed: document.getElementById('failure')?.textContent };
      const running = drill === 'started';
      return (
        running &&
        document.fonts.status === 'loaded' &&
        [...document.images].every((i) => i.complete) &&
        {}
      );
    },
    null,
    { what: 'the start screen' }
  );
  if (state.failed !== undefined) throw new Error(`the drill did not start: ${state.failed}`);
}

// Until the closing message has been dismissed and the drill taken off the page; the message
// box closes in a task of its own after the key or click.
export function drillEnded(page) {
  return page.waitFor(() => !document.querySelector('#Form1, dialog'), null, {
    timeout: 5000,
    what: 'the end',
  });
}

export const shown = (page, name) =>
  page.evaluate((name) => document.getElementById(name)?.checkVisibility() ?? false, name);
export const text = (page, name) =>
  page.evaluate((name) => document.getElementById(name).textContent, name);
export const value = (page, name) =>
  page.evaluate((name) => document.getElementById(name).value, name);
export const mark = (page) => text(page, 'Label8');
export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? null);

// The question and what the pupil sees of it, in one call; its hint, the angle over 360°, its
// bars and signs, shown and hidden as one.
export async function question(page) {
  const q = await page.evaluate(readQuestion);
  assert.ok(
    q.hint.every((s) => s === q.hint[0]),
    `the hint group shows as one: ${q.hint}`
  );
  return { ...q, hint: q.hint[0] };
}

export async function rightAnswer(page) {
  const q = await question(page);
  const f = fraction(q.angle);
  return String(q.mode === 1 ? f.numerator : f.denominator);
}

// Types into the box the question leaves to the pupil and walks to the judge button with Enter,
// as the keyboard path of each mode goes; the last Enter judges. The mode is read unless given.
export async function answerByKeyboard(page, answer, mode) {
  const enters =
    (mode ?? (await question(page)).mode) === 2 ? ['Enter', 'Enter', 'Enter'] : ['Enter', 'Enter'];
  await page.keys(...answer, ...enters);
}
