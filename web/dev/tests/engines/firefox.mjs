// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Firefox as Debian has it: firefox-esr, headless, driven through the WebDriver BiDi it has
// built in (Debian has no geckodriver). One browser with a profile of its own; each page is a
// tab in a user context of its own, which shares no storage, cache or service worker with the
// others.
//
// The tab Firefox opens with never has the focus under automation (document.hasFocus() is
// false there, headless or on an X server), and without it a key reaches the page's own
// handlers but never presses a focused button natively: not Space on the start button, not
// Enter on the closing message's OK. A tab opened through BiDi is brought to the front with the
// focus, so each page is such a tab, and is checked to have it.

import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';

import { decodePng } from './png.mjs';
import { Page, findProgram, removeFolder, scratchFolder, startProgram } from './page.mjs';
import { connect } from './websocket.mjs';

// Nothing to fetch from elsewhere on a closed network, no first-run pages.
const PREFS = {
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.homepage_override.mstone': 'ignore',
  'datareporting.policy.dataSubmissionEnabled': false,
  'messaging-system.rsexperimentloader.enabled': false,
  'app.normandy.enabled': false,
};

class Bidi {
  constructor(socket) {
    this.socket = socket;
    this.next = 0;
    this.waiting = new Map();
    this.listeners = new Set();
    socket.onmessage = (text) => {
      const message = JSON.parse(text);
      if (message.type === 'event') {
        for (const listener of this.listeners) listener(message);
        return;
      }
      const waiter = this.waiting.get(message.id);
      if (!waiter) return;
      this.waiting.delete(message.id);
      if (message.type === 'error') {
        waiter.reject(new Error(`BiDi ${waiter.method}: ${message.error}: ${message.message}`));
      } else {
        waiter.resolve(message.result);
      }
    };
    socket.onclose = () => {
      for (const waiter of this.waiting.values()) waiter.reject(new Error(`BiDi ${waiter.method}: Firefox went away`));
      this.waiting.clear();
    };
  }

  send(method, params = {}) {
    const id = ++this.next;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.socket.send(JSON.stringify({ id, method, params }));
    });
  }
}

class FirefoxPage extends Page {
  constructor(bidi, context, userContext) {
    super();
    this.bidi = bidi;
    this.context = context;
    this.userContext = userContext;
  }

  async call(declaration, json) {
    const result = await this.bidi.send('script.callFunction', {
      functionDeclaration: declaration,
      arguments: [{ type: 'string', value: json }],
      target: { context: this.context },
      awaitPromise: true,
    });
    if (result.type === 'exception') throw new Error(`in the page: ${result.exceptionDetails.text}`);
    return result.result.value;
  }

  goto(url) {
    return this.bidi.send('browsingContext.navigate', { context: this.context, url, wait: 'complete' });
  }

  reload() {
    return this.bidi.send('browsingContext.reload', { context: this.context, wait: 'complete' });
  }

  perform(actions) {
    return this.bidi.send('input.performActions', { context: this.context, actions });
  }

  async screenshot() {
    const { data } = await this.bidi.send('browsingContext.captureScreenshot', { context: this.context });
    return decodePng(Buffer.from(data, 'base64'));
  }

  async resize(width, height) {
    await this.bidi.send('browsingContext.setViewport', { context: this.context, viewport: { width, height } });
    return this.evaluate(() => [innerWidth, innerHeight]);
  }

  async close() {
    await this.bidi.send('browsingContext.close', { context: this.context });
    await this.bidi.send('browser.removeUserContext', { userContext: this.userContext });
  }
}

export const firefox = {
  name: 'Firefox',
  async launch() {
    const home = await scratchFolder('firefox');
    const profile = path.join(home, 'profile');
    let program;
    try {
      await mkdir(profile);
      await writeFile(path.join(profile, 'user.js'),
        Object.entries(PREFS).map(([k, v]) => `user_pref(${JSON.stringify(k)}, ${JSON.stringify(v)});\n`).join(''));
      const env = { ...process.env, HOME: home, MOZ_CRASHREPORTER_DISABLE: '1' };
      program = startProgram(await findProgram('FIREFOX', ['firefox-esr', 'firefox']),
        ['--headless', '--no-remote', '--profile', profile, '--remote-debugging-port=0'], { env });
      // It picks the port itself and says which.
      const url = await new Promise((resolve, reject) => {
        const look = () => {
          const found = program.log.match(/WebDriver BiDi listening on (ws:\/\/\S+)/);
          if (found) resolve(found[1]);
        };
        program.stderr.on('data', look);
        program.exited.then(() => reject(new Error(`Firefox ended: ${program.log}`)));
        setTimeout(() => reject(new Error(`Firefox opened no BiDi port: ${program.log}`)), 30000).unref();
      });
      const socket = await connect(`${url}/session`);
      const bidi = new Bidi(socket);
      await bidi.send('session.new', { capabilities: {} });
      const pages = new Set();
      return {
        async newPage({ width = 415, height = 468 } = {}) {
          const { userContext } = await bidi.send('browser.createUserContext');
          const { context } = await bidi.send('browsingContext.create', { type: 'tab', userContext });
          const page = new FirefoxPage(bidi, context, userContext);
          pages.add(page);
          const close = page.close.bind(page);
          page.close = () => {
            pages.delete(page);
            return close();
          };
          await page.resize(width, height);
          await page.waitFor(() => document.hasFocus(), null, { timeout: 5000, what: 'the focus in a new tab' });
          return page;
        },
        async closePages() {
          for (const page of pages) await page.close().catch(() => {});
        },
        async close() {
          await this.closePages();
          await bidi.send('browser.close').catch(() => {});
          await socket.close();
          await program.end(5000);
          await removeFolder(home);
        },
        log: () => program.log,
      };
    } catch (error) {
      await program?.end();
      await removeFolder(home);
      throw error;
    }
  },
};
