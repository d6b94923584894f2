// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// WebKit as Debian has it: WebKitGTK's MiniBrowser on an X server of its own (Xvfb), driven
// through WebKitWebDriver, the W3C WebDriver over HTTP. Each page is a session of its own (the
// driver holds one at a time), so a new MiniBrowser, whose automation session keeps nothing
// from the page before. Its document says it has no focus (document.hasFocus() is false), yet
// the driver's keys reach the page and press focused buttons as a pupil's would.

import { access, mkdir } from 'node:fs/promises';
import path from 'node:path';

import { decodePng } from './png.mjs';
import { Page, findProgram, freePort, removeFolder, scratchFolder, startProgram } from './page.mjs';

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

// An X server on a display it picks itself; large enough for a 1024x768 viewport and the
// browser's tool bar.
async function startXvfb() {
  const server = startProgram(await findProgram('XVFB', ['Xvfb']),
    ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    let text = '';
    server.stdio[3].setEncoding('utf8');
    server.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    server.exited.then(() => reject(new Error(`Xvfb ended: ${server.log}`)));
    setTimeout(() => reject(new Error(`Xvfb named no display: ${server.log}`)), 10000).unref();
  });
  return { server, display };
}

class WebKitPage extends Page {
  constructor(driver, session) {
    super();
    this.driver = driver;
    this.base = `${driver.url}/session/${session}`;
  }

  async command(method, route, body) {
    const response = await fetch(this.base + route, {
      method,
      headers: body ? { 'Content-Type': 'application/json' } : {},
      body: body ? JSON.stringify(body) : undefined,
    });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${route}: ${value?.error}: ${value?.message}`);
    return value;
  }

  // The function's promise comes back through the asynchronous script's callback.
  call(declaration, json) {
    return this.command('POST', '/execute/async', {
      script: `const done = arguments[1]; (${declaration})(arguments[0]).then(done);`,
      args: [json],
    });
  }

  goto(url) {
    return this.command('POST', '/url', { url });
  }

  reload() {
    return this.command('POST', '/refresh', {});
  }

  perform(actions) {
    return this.command('POST', '/actions', { actions });
  }

  async screenshot() {
    return decodePng(Buffer.from(await this.command('GET', '/screenshot'), 'base64'));
  }

  // The window is sized so that the viewport gets the size asked for, less what WebKitGTK
  // refuses: it keeps a viewport at least 447 pixels wide. Returns the viewport's size.
  async resize(width, height) {
    const inner = () => this.evaluate(() => [innerWidth, innerHeight]);
    for (let i = 0; i < 3; ++i) {
      const [w, h] = await inner();
      if (h === height && (w === width || (w > width && w <= 447))) return [w, h];
      const rect = await this.command('GET', '/window/rect');
      await this.command('POST', '/window/rect', {
        width: rect.width + width - w, height: rect.height + height - h,
      });
      await this.waitFor(([w, h]) => innerWidth !== w || innerHeight !== h, [w, h], { timeout: 2000 })
        .catch(() => {});
    }
    return inner();
  }

  close() {
    return this.command('DELETE', '');
  }
}

export const webkit = {
  name: 'WebKit',

  async launch() {
    const home = await scratchFolder('webkit');
    const runtime = path.join(home, 'runtime');
    await mkdir(runtime, { mode: 0o700 });
    const started = [];
    try {
      const x = await startXvfb();
      started.push(x.server);
      const port = await freePort();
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
      const driver = startProgram(await findProgram('WEBKIT_WEBDRIVER', ['WebKitWebDriver']),
        [`--port=${port}`], { env });
      started.push(driver);
      driver.url = `http://127.0.0.1:${port}`;
      for (let ready = false; !ready;) {
        if (driver.exitCode !== null) throw new Error(`WebKitWebDriver ended: ${driver.log}`);
        ready = await fetch(`${driver.url}/status`).then((r) => r.ok, () => false);
        if (!ready) await new Promise((resolve) => setTimeout(resolve, 50));
      }
      const binary = await findMiniBrowser();
      const pages = new Set();
      return {
        async newPage({ width = 415, height = 468 } = {}) {
          const response = await fetch(`${driver.url}/session`, {
            method: 'POST',
            headers: { 'Content-Type': 'application/json' },
            body: JSON.stringify({
              capabilities: {
                alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation'] } },
              },
            }),
          });
          const { value } = await response.json();
          if (!response.ok) throw new Error(`no WebKit session: ${value?.message}\n${driver.log}`);
          const page = new WebKitPage(driver, value.sessionId);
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
          for (const program of started.reverse()) await program.end();
          await removeFolder(home);
        },
        log: () => driver.log,
      };
    } catch (error) {
      for (const program of started.reverse()) await program.end();
      await removeFolder(home);
      throw error;
    }
  },
};
