// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Chromium for the tests and the benchmarks: the browser a user has, CHROMIUM, else the first
// Chromium on PATH, never one of Playwright's; the wait for a page's service worker; and
// Lighthouse run in that Chromium.

import { execFile } from 'node:child_process';
import { createRequire } from 'node:module';
import { promisify } from 'node:util';

import { findProgram } from './programs.mjs';

export function findChromium() {
  return findProgram('CHROMIUM', ['chromium', 'chromium-browser', 'google-chrome']);
}

// A closed network: nothing but the page's own server is reachable.
const ARGS = [
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
];

// Playwright is loaded when first asked for: the tests of the other engines import this module
// without it.
const playwright = () => import('playwright-core').then((module) => module.chromium);

// `args` are switches of Chromium's own besides, say a pupil's setting.
export async function launch({ args = [] } = {}) {
  return (await playwright()).launch({
    executablePath: await findChromium(),
    args: [...ARGS, ...args],
  });
}

// `text` given to a Playwright page of Chromium as a Japanese input method gives it: composed,
// then committed whole, through Chromium's own protocol.
export async function commitText(page, text) {
  const cdp = await page.context().newCDPSession(page);
  const end = text.length;
  await cdp.send('Input.imeSetComposition', { text, selectionStart: end, selectionEnd: end });
  await cdp.send('Input.insertText', { text });
  await cdp.detach();
}

// Until the service worker of the page's build is in charge, with every file kept.
export async function workerReady(page) {
  await page.evaluate(async () => {
    const worker = (await navigator.serviceWorker.ready).active;
    if (worker.state !== 'activated') {
      await new Promise((done) =>
        worker.addEventListener('statechange', () => worker.state === 'activated' && done())
      );
    }
  });
}

// A browser with a profile of its own in DIR, not an incognito one, as a pupil's is.
export async function launchProfile(dir, options = {}) {
  const chromium = await playwright();
  return chromium.launchPersistentContext(dir, {
    executablePath: await findChromium(),
    ...options,
    args: [...ARGS, ...(options.args ?? [])],
  });
}

// Lighthouse's report of `url` on its mobile or desktop preset, for the categories given. It
// starts the same Chromium headless, with the same closed network; as root without its sandbox,
// which Chromium needs there.
export async function lighthouse(url, preset, categories) {
  const cli = createRequire(import.meta.url).resolve('lighthouse/cli/index.js');
  const flags = ['--headless=new', ...ARGS, ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
  const { stdout } = await promisify(execFile)(
    process.execPath,
    [
      cli,
      url,
      `--only-categories=${categories.join(',')}`,
      '--output=json',
      '--output-path=stdout',
      '--quiet',
      `--chrome-flags=${flags.join(' ')}`,
      ...(preset === 'desktop' ? ['--preset=desktop'] : []),
    ],
    { env: { ...process.env, CHROME_PATH: await findChromium() }, maxBuffer: 64 << 20 }
  );
  return JSON.parse(stdout);
}
