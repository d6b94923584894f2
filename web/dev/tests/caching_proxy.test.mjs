// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The page through a caching proxy that ignores revalidation, as some school networks have:
// squid keeping what it holds whatever the browser asks. Holding the old build's page and
// worker, it cannot keep the pupils from the new one; holding a half copy of a file, the page
// says that the proxy may be why; and what IT staff purge heals it.

import assert from 'node:assert/strict';
import { cp, readFile, stat, truncate } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';

import { SITE } from './support.mjs';
import { CHROMIUM_ACCEPT_ENCODING, chromiumThrough, nginx, squid } from './real_servers.mjs';
import {
  SECOND_SITE,
  copyOver,
  expect,
  kept,
  refused,
  started,
  visitTold,
  wasmOf,
} from './visits.mjs';

// The school's web server holding `site` at its root, the proxy in front of it, and Chromium
// going through the proxy.
async function school(site) {
  const server = await nginx();
  await cp(site, server.site, { recursive: true });
  const proxy = await squid();
  const browser = await chromiumThrough(proxy);
  return { server, proxy, browser };
}

async function close({ server, proxy, browser }) {
  await browser.close();
  await proxy.close();
  await server.close();
}

// Until the proxy holds `file` of the server as the server has it now, and from then on gives
// that whatever the server holds: the copy it gives when asked plainly, and the one it gives
// Chromium (the server compresses, and the proxy keeps the two apart).
async function held(proxy, url, file) {
  for (const encodings of [null, CHROMIUM_ACCEPT_ENCODING]) {
    const first = await proxy.get(url, encodings);
    assert.equal(first.status, 200, `${url} through the proxy`);
    const again = await proxy.get(url, encodings);
    assert.ok(again.held, `the proxy holds ${url}`);
    if (file)
      assert.ok(again.body.equals(await readFile(file)), `the proxy holds ${url} as ${file}`);
  }
}

describe('through a caching proxy that ignores revalidation', () => {
  test("holding the old build's page and worker: every pupil moves to the new build within two visits, and a new visitor after a purge keeps it whole", async (t) => {
    const { server, proxy, browser } = await school(SITE);
    const said = (context, step) => visitTold(t, context, server.url, step);
    const pupil = await browser.newContext();
    await said(pupil, 'a, first visit');
    expect(await said(pupil, 'a, second visit'), started('a'), 'a, kept');
    // What any browser of the school would have fetched of build a.
    for (const file of ['', 'index.html', 'sw.js', 'manifest.webmanifest'])
      await held(proxy, server.url + file);

    await copyOver(SECOND_SITE, server.site);
    // The proxy gives a's page and worker for the server's.
    for (const file of ['', 'index.html', 'sw.js']) {
      const answer = await proxy.get(server.url + file);
      assert.ok(
        answer.held && answer.body.equals(await readFile(path.join(SITE, file || 'index.html'))),
        `the proxy gives a's ${file || '/'}`
      );
    }

    const moved = [];
    for (let n = 1; n <= 3; ++n)
      moved.push(await said(pupil, `b on the server, returning pupil, visit ${n}`));
    expect(moved[1], started('b'), 'the returning pupil, second visit');
    expect(moved[2], started('b'), 'the returning pupil, third visit');

    // A pupil new to the drill gets the page the proxy holds, build a, and then the server's.
    const newcomer = await browser.newContext();
    const first = await said(newcomer, 'b on the server, first-time visitor, visit 1');
    expect(first, started('a'), 'the page the proxy holds');
    expect(
      await said(newcomer, 'first-time visitor, visit 2'),
      started('b'),
      'the first-time visitor, second visit'
    );
    expect(
      await said(newcomer, 'first-time visitor, visit 3'),
      started('b'),
      'the first-time visitor, third visit'
    );

    // IT staff purge the page alone, then the worker too: each new visitor is on b and keeps it
    // whole.
    for (const purged of [[''], ['sw.js']]) {
      for (const file of purged)
        assert.equal(await proxy.purge(server.url + file), 200, `purged ${file || '/'}`);
      const another = await browser.newContext();
      for (let n = 1; n <= 3; ++n) {
        expect(
          await said(
            another,
            `${purged.join(', ') || '/'} purged, a first-time visitor, visit ${n}`
          ),
          started('b'),
          `after purging ${purged}, visit ${n}`
        );
      }
      const builds = await kept(another, server.url);
      assert.equal(builds.length, 1, 'one build kept');
      assert.ok(
        builds[0].includes(`/${await wasmOf(SECOND_SITE)}`),
        'build b, kept for working offline'
      );
      await another.close();
    }
    await newcomer.close();
    await pupil.close();
    await close({ server, proxy, browser });
  });

  test("holding a half copy of the new build's WebAssembly: the page names the proxy, the returning pupil moves on, and purging the file heals it", async (t) => {
    const { server, proxy, browser } = await school(SITE);
    const said = (context, step) => visitTold(t, context, server.url, step);
    const pupil = await browser.newContext();
    await said(pupil, 'a, first visit');
    expect(await said(pupil, 'a, second visit'), started('a'), 'a, kept');

    // b copied, its WebAssembly still half written when a browser of the school fetched it.
    const wasmB = await wasmOf(SECOND_SITE);
    await copyOver(SECOND_SITE, server.site);
    const file = path.join(server.site, wasmB);
    await truncate(file, Math.floor((await stat(file)).size / 2));
    await held(proxy, server.url + wasmB, file);
    await cp(path.join(SECOND_SITE, wasmB), file);
    assert.equal(
      (await proxy.get(server.url + wasmB, CHROMIUM_ACCEPT_ENCODING)).body.length,
      Math.floor((await stat(file)).size / 2),
      'the proxy still gives the half copy'
    );
    // The copy over, as the teacher is told to make sure of; IT staff purge the page.
    assert.equal(await proxy.purge(server.url), 200);

    const newcomer = await browser.newContext();
    const told = await said(newcomer, 'a first-time visitor');
    expect(told, refused(wasmB), 'a first-time visitor');
    assert.match(
      told.message,
      /中身がこのページの版のものと違います）。.*途中のプロキシ（キャッシュサーバー）が古い写しか途中までの写しを持っている/,
      "the teacher's line names the proxy"
    );

    await said(pupil, 'the returning pupil, visit 1');
    expect(
      await said(pupil, 'the returning pupil, visit 2'),
      started('b'),
      'the returning pupil, two visits after'
    );

    assert.equal(await proxy.purge(server.url + wasmB), 200);
    expect(
      await said(newcomer, `${wasmB} purged, the first-time visitor again`),
      started('b'),
      'after the purge'
    );
    await newcomer.close();
    await pupil.close();
    await close({ server, proxy, browser });
  });
});
