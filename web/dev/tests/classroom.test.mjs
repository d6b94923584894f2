// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The page in a classroom: it can be installed as an app, and it asks nothing of any other site
// and keeps nothing. (Without a network: scenarios/offline.test.mjs, in every engine; updates:
// delivery.test.mjs.)

import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';

import { siteFiles } from '../tools/site_files.mjs';
import { workerReady } from './browser.mjs';
import { LAST_QUESTION } from './quiz_facts.mjs';
import {
  SITE,
  answerByKeyboard,
  drillEnded,
  drillShown,
  launchProfile,
  rightAnswer,
  serve,
  useChromium,
  useScratchFolder,
} from './support.mjs';

const env = useChromium();
const scratch = useScratchFolder();

describe('installing', () => {
  test('finds nothing in the way, with the manifest and its icons in order; installed, its icons are kept for working offline', async () => {
    const server = await serve(SITE);
    // Installing needs a profile of one's own: an incognito window cannot install. What the
    // browser writes for the desktop when it installs goes into a home of the test's own.
    const home = path.join(scratch.path, 'home');
    const context = await launchProfile(path.join(scratch.path, 'profile'), {
      viewport: { width: 415, height: 468 },
      env: {
        ...process.env,
        HOME: home,
        XDG_DATA_HOME: path.join(home, 'share'),
        XDG_CONFIG_HOME: path.join(home, 'config'),
      },
    });
    const page = context.pages()[0] ?? (await context.newPage());
    await page.goto(server.url);
    await drillShown(page);
    await workerReady(page);
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { url, data } = await cdp.send('Page.getAppManifest');
    const manifest = JSON.parse(data);
    assert.equal(new URL(url).pathname, '/manifest.webmanifest');
    assert.equal(manifest.name, 'ミルポコ…割合を当てよう！');
    assert.equal(manifest.short_name, '割合を当てよう！');
    assert.equal(manifest.lang, 'ja');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.theme_color, '#c0ffc0');
    assert.equal(manifest.background_color, '#c0ffc0');
    // Relative start and scope, so the folder can live under any path of a school's server.
    assert.equal(manifest.start_url, './');
    assert.equal(manifest.scope, './');
    const icons = {};
    for (const icon of manifest.icons) {
      const response = await page.request.get(new URL(icon.src, url).href);
      assert.equal(response.status(), 200, icon.src);
      assert.equal(response.headers()['content-type'], 'image/png');
      const png = await response.body();
      const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
      assert.equal(`${width}x${height}`, icon.sizes, `${icon.src} is the size it says`);
      icons[icon.src] = png.length;
    }
    assert.ok(manifest.icons.some((i) => i.sizes === '512x512' && i.purpose === 'maskable'));

    // Installed from a page the worker looks after, as from a pupil's second visit: the browser
    // fetches the icons then, and the worker keeps them.
    await page.reload();
    await drillShown(page);
    await cdp.send('PWA.install', {
      manifestId: new URL(manifest.id ?? manifest.start_url, url).href,
    });
    await page.waitForFunction(
      async (wanted) => {
        const kept = await Promise.all(
          (await caches.keys()).map(async (name) =>
            (await (await caches.open(name)).keys()).map((request) =>
              new URL(request.url).pathname.slice(1)
            )
          )
        );
        return wanted.every((icon) => kept.flat().includes(icon));
      },
      Object.keys(icons),
      { timeout: 20000, polling: 100 }
    );
    // Without the server, the worker gives them whole.
    await server.close();
    assert.deepEqual(
      await page.evaluate(
        async (wanted) =>
          Object.fromEntries(
            await Promise.all(
              wanted.map(async (icon) => [
                icon,
                (await (await fetch(icon)).arrayBuffer()).byteLength,
              ])
            )
          ),
        Object.keys(icons)
      ),
      icons
    );
    await cdp.detach();
    await context.close();
  });
});

describe('locked down', () => {
  test('asks only its own server for anything, breaks no policy and keeps nothing', async () => {
    const server = await serve(SITE);
    const context = await env.browser.newContext({ viewport: { width: 415, height: 468 } });
    const origin = new URL(server.url).origin;
    const elsewhere = [];
    await context.route(
      (url) => url.origin !== origin,
      (route) => {
        elsewhere.push(route.request().url());
        return route.abort();
      }
    );
    await context.addInitScript(() => {
      window.violations = [];
      document.addEventListener('securitypolicyviolation', (e) =>
        window.violations.push(e.violatedDirective)
      );
    });
    const page = await context.newPage();
    const consoleErrors = [];
    page.on('console', (m) => m.type() === 'error' && consoleErrors.push(m.text()));
    await page.goto(server.url);
    await drillShown(page);
    await workerReady(page);

    // A whole run, by keyboard alone, to the closing message and past it.
    await page.keyboard.press('Enter');
    for (let n = 1; n <= LAST_QUESTION; ++n) {
      if (n % 9 === 0) await answerByKeyboard(page, '999');
      await answerByKeyboard(page, await rightAnswer(page));
    }
    assert.ok(await page.locator('dialog#MsgBox').isVisible());
    await page.keyboard.press('Enter');
    await drillEnded(page);

    assert.deepEqual(elsewhere, []);
    assert.deepEqual(await page.evaluate(() => window.violations), []);
    assert.deepEqual(consoleErrors, []);
    assert.ok(server.requests.length > 0 && server.requests.every((r) => r.method === 'GET'));
    const kept = await page.evaluate(async () => ({
      cookie: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
      databases: (await indexedDB.databases()).length,
      caches: await Promise.all(
        (await caches.keys()).map(async (name) =>
          (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname)
        )
      ),
    }));
    const cdp = await context.newCDPSession(page);
    const { cookies } = await cdp.send('Network.getAllCookies');
    assert.deepEqual(cookies, []);
    assert.deepEqual(
      { ...kept, caches: kept.caches.length },
      { cookie: '', local: 0, session: 0, databases: 0, caches: 1 }
    );
    const files = await siteFiles(SITE);
    for (const file of kept.caches[0])
      assert.ok(files.includes(file.slice(1)), `${file} is one of the build's files`);

    // The policy is in force: a request elsewhere is refused by the page itself.
    await page.evaluate(() => {
      new Image().src = 'https://example.com/tracker.png';
    });
    await page.waitForFunction(() => window.violations.length > 0);
    assert.deepEqual(await page.evaluate(() => window.violations), ['img-src']);
    assert.deepEqual(elsewhere, []);
    await context.close();
    await server.close();
  });
});
