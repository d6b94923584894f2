// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// WebKit as Debian has it: WebKitGTK's MiniBrowser on an X server of its own, driven through
// WebKitWebDriver, the classic W3C WebDriver over HTTP, by WebdriverIO's protocol client. Each
// page is a session of its own (the driver holds one at a time), so a new MiniBrowser, whose
// automation session keeps nothing from the page before. Its document says it has no focus
// (document.hasFocus() is false), yet the driver's keys reach the page and press focused buttons
// as a pupil's would. A key held down reaches the page once: its driver sends no repeats. Its
// driver stages no input method (text one would commit comes as the driver's key input of each
// character) and no forced colours.

import { access, mkdir } from 'node:fs/promises';
import path from 'node:path';

import { findProgram, freePort, removeFolder, scratchFolder, startProgram } from '../programs.mjs';
import { startXvfb } from '../xvfb.mjs';
import { FramePage, Page } from './page.mjs';

// WebDriver's code points for the keys the scenarios press by name.
const KEYS = { Enter: '\uE007', Tab: '\uE004', Space: ' ', Escape: '\uE00C', Shift: '\uE008' };
const TRIPLETS = { x64: 'x86_64-linux-gnu', arm64: 'aarch64-linux-gnu' };

async function findMiniBrowser() {
  if (process.env.WEBKIT_MINIBROWSER) return process.env.WEBKIT_MINIBROWSER;
  const file = `/usr/lib/${TRIPLETS[process.arch] ?? process.arch}/webkit2gtk-4.1/MiniBrowser`;
  try {
    await access(file);
    return file;
  } catch {
    throw new Error(`no ${file}: install webkit2gtk-driver or set WEBKIT_MINIBROWSER`);
  }
}

// Errors the page throws, kept in the page from each navigation on.
function keepErrors() {
  window.drillErrors = [];
  addEventListener('error', (e) => window.drillErrors.push(e.message));
  addEventListener('unhandledrejection', (e) => window.drillErrors.push(String(e.reason)));
}

class WebKitPage extends Page {
  constructor(client) {
    super();
    this.client = client;
  }

  // The function's result comes back as JSON through the asynchronous script's callback, an
  // exception in the page as its stack.
  async evaluate(fn, arg = null) {
    const { value, error } = JSON.parse(
      await this.client.executeAsyncScript(
        'const done = arguments[1]; Promise.resolve().then(() => (' +
          String(fn) +
          ')(JSON.parse(arguments[0])))' +
          '.then((value) => done(JSON.stringify({ value })), (e) => done(JSON.stringify({ error: String(e && e.stack || e) })));',
        [JSON.stringify(arg)]
      )
    );
    if (error) throw new Error(`in the page: ${error}`);
    return value;
  }

  async goto(url) {
    await this.client.navigateTo(url);
    await this.evaluate(keepErrors);
  }

  async reload() {
    await this.client.refresh();
    await this.evaluate(keepErrors);
  }

  // Pressed and let go `times` times in one action, at once: WebKit counts them into a double-click.
  pointer(x, y, times) {
    const press = [
      { type: 'pointerDown', button: 0 },
      { type: 'pointerUp', button: 0 },
    ];
    return this.client.performActions([
      {
        type: 'pointer',
        id: 'mouse',
        parameters: { pointerType: 'mouse' },
        actions: [
          {
            type: 'pointerMove',
            x: Math.round(x),
            y: Math.round(y),
            origin: 'viewport',
            duration: 0,
          },
          ...Array(times).fill(press).flat(),
        ],
      },
    ]);
  }

  click(x, y) {
    return this.pointer(x, y, 1);
  }

  doubleClick(x, y) {
    return this.pointer(x, y, 2);
  }

  inject(source) {
    return this.client.executeScript(`${source}\n;`, []);
  }

  // The driver's commands go to one frame at a time: to this one for each, and back.
  async frame(selector) {
    const within = async (run) => {
      await this.client.switchToFrame(await this.client.findElement('css selector', selector));
      try {
        return await run();
      } finally {
        await this.client.switchToParentFrame();
      }
    };
    return new FramePage(
      (fn, arg) => within(() => this.evaluate(fn, arg)),
      (source) => within(() => this.inject(source))
    );
  }

  keyActions(steps) {
    const actions = steps.map(([step, key]) => ({
      type: step === 'down' ? 'keyDown' : 'keyUp',
      value: KEYS[key] ?? key,
    }));
    return this.client.performActions([{ type: 'key', id: 'keyboard', actions }]);
  }

  async screenshot() {
    return Buffer.from(await this.client.takeScreenshot(), 'base64');
  }

  // The window is sized so that the viewport gets the size asked for, less what WebKitGTK
  // refuses: it keeps a viewport at least 447 pixels wide. Returns the viewport's size.
  async resize(width, height) {
    const inner = () => this.evaluate(() => [innerWidth, innerHeight]);
    for (let i = 0; i < 3; ++i) {
      const [w, h] = await inner();
      if (h === height && (w === width || (w > width && w <= 447))) return [w, h];
      const rect = await this.client.getWindowRect();
      await this.client.setWindowRect(null, null, rect.width + width - w, rect.height + height - h);
      await this.waitFor(([w, h]) => innerWidth !== w || innerHeight !== h, [w, h], {
        timeout: 2000,
      }).catch(() => {});
    }
    return inner();
  }

  errors() {
    return this.evaluate(() => window.drillErrors ?? []);
  }

  close() {
    return this.client.deleteSession();
  }
}

export const webkit = {
  name: 'WebKit',
  touch: false,
  density: false,
  repeats: false,
  forcedColours: false,

  async launch() {
    // WebdriverIO's loggers read their level as the module loads; only warnings are of use here.
    process.env.WDIO_LOG_LEVEL ??= 'warn';
    const { default: WebDriver } = await import('webdriver');
    const home = await scratchFolder('webkit');
    const runtime = path.join(home, 'runtime');
    await mkdir(runtime, { mode: 0o700 });
    const started = [];
    const end = async () => {
      for (const program of started.reverse()) await program.close();
      await removeFolder(home);
    };
    try {
      // Large enough for a 1024x768 viewport and the browser's tool bar.
      const x = await startXvfb({ screen: '1280x1024x24' });
      started.push(x);
      const env = {
        ...process.env,
        DISPLAY: x.display,
        GDK_BACKEND: 'x11',
        HOME: home,
        XDG_CACHE_HOME: path.join(home, 'cache'),
        XDG_CONFIG_HOME: path.join(home, 'config'),
        XDG_DATA_HOME: path.join(home, 'data'),
        XDG_RUNTIME_DIR: runtime,
        // No accessibility bus to look for: these tests do not read the page through it.
        NO_AT_BRIDGE: '1',
      };
      delete env.WAYLAND_DISPLAY;
      // The driver, started anew if need be: on a loaded machine a MiniBrowser it launches now and
      // then never opens its session, and the driver answers nothing more.
      const program = await findProgram('WEBKIT_WEBDRIVER', ['WebKitWebDriver']);
      let driver;
      const startDriver = async () => {
        await driver?.end();
        const port = await freePort();
        driver = startProgram(program, [`--port=${port}`], { env });
        driver.port = port;
        for (let ready = false; !ready;) {
          if (driver.exitCode !== null) throw new Error(`WebKitWebDriver ended: ${driver.log}`);
          ready = await fetch(`http://127.0.0.1:${port}/status`).then(
            (r) => r.ok,
            () => false
          );
          if (!ready) await new Promise((resolve) => setTimeout(resolve, 50));
        }
      };
      await startDriver();
      started.push({ close: () => driver.end() });
      const binary = await findMiniBrowser();
      const session = () =>
        WebDriver.newSession({
          hostname: '127.0.0.1',
          port: driver.port,
          path: '/',
          logLevel: 'silent',
          // A command is never sent twice: a second press of a key is a second press. A minute for
          // an answer, far more than any takes on a loaded machine.
          connectionRetryCount: 0,
          connectionRetryTimeout: 60000,
          capabilities: {
            'wdio:enforceWebDriverClassic': true,
            'webkitgtk:browserOptions': { binary, args: ['--automation'] },
          },
        });
      const pages = new Set();
      return {
        async newPage({ width = 415, height = 468 } = {}) {
          let client;
          try {
            client = await session();
          } catch (first) {
            process.stderr.write(
              `WebKit opened no session (${first.message}); its driver started again\n${driver.log}\n`
            );
            await startDriver();
            client = await session().catch((error) => {
              throw new Error(`no WebKit session: ${error.message}\n${driver.log}`);
            });
          }
          const page = new WebKitPage(client);
          pages.add(page);
          const close = page.close.bind(page);
          page.close = () => {
            pages.delete(page);
            return close();
          };
          await page.goto('about:blank');
          await page.resize(width, height);
          return page;
        },
        async closePages() {
          for (const page of pages) await page.close().catch(() => {});
        },
        async close() {
          await this.closePages();
          await end();
        },
      };
    } catch (error) {
      await end();
      throw error;
    }
  },
};
