// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The release's zip of the page as a school's IT staff take it: unpacked, its one top folder
// copied onto the school's nginx, and the drill played there in Chromium, a question answered
// right and judged ○, and the page there again once the server has gone, from the pupil's
// offline copy.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, readdir } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';

import { workerReady } from '../../web/dev/tests/browser.mjs';
import { nginx } from '../../web/dev/tests/real_servers.mjs';
import {
  answerByKeyboard,
  mark,
  openDrill,
  rightAnswer,
  useChromium,
  useScratchFolder,
} from '../../web/dev/tests/support.mjs';

const zip = process.env.SECTOR_DRILL_RELEASE_ZIP;
const top = path.basename(zip, '.zip');
const env = useChromium();
const scratch = useScratchFolder();

// PROMISE, or a failure saying WHAT once SECONDS have passed.
function within(seconds, what, promise) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: not in ${seconds} s`)), seconds * 1000);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

test(
  'the zip unpacked onto nginx: one top folder, and the drill played from it',
  { timeout: 300000 },
  async () => {
    const names = execFileSync(
      'python3',
      [
        '-c',
        'import sys, zipfile; print("\\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))',
        zip,
      ],
      { encoding: 'utf8' }
    )
      .trim()
      .split('\n');
    const outside = names.filter((name) => !name.startsWith(`${top}/`));
    assert.deepEqual(outside, [], `entries outside ${top}/`);
    assert.ok(names.includes(`${top}/index.html`), `${top}/index.html is in the zip`);

    const unpacked = path.join(scratch.path, 'unpacked');
    execFileSync('python3', ['-m', 'zipfile', '-e', zip, unpacked]);
    assert.deepEqual(await readdir(unpacked), [top], 'what the zip unpacks to');

    const server = await nginx();
    await cp(path.join(unpacked, top), path.join(server.site, top), { recursive: true });
    const url = `${server.url}${top}/`;
    const page = await openDrill(env.browser, url);
    await page.click('#Command1');
    await answerByKeyboard(page, await rightAnswer(page));
    assert.equal(await mark(page), '○', 'a right answer is judged right');
    assert.deepEqual(page.errors, [], 'errors on the page');

    // Installed on the first visit, the page comes from the pupil's own copy when the server
    // has gone.
    await within(60, "the page's service worker in charge", workerReady(page));
    await server.stop();
    const again = await page.context().newPage();
    again.errors = [];
    again.on('pageerror', (error) => again.errors.push(error.message));
    await again.goto(url);
    await again.waitForSelector('#Command1', { timeout: 30000 });
    assert.deepEqual(again.errors, [], 'errors on the page offline');
    await page.context().close();
    await server.close();
  }
);
