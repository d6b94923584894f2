// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// What every engine's page offers the tests, whatever protocol drives it: run a function in the
// page, wait for a condition, press with the pointer, type and press keys, take a screenshot.
// Each engine's class supplies call() and perform() (WebDriver's input actions, alike in the
// classic protocol and in BiDi), navigation, screenshots and the viewport's size; the rest is
// here. Also the processes behind them: each runs in a process group of its own, ended whole.

import { spawn } from 'node:child_process';
import { rmSync } from 'node:fs';
import { access, constants, mkdtemp, rm } from 'node:fs/promises';
import { createServer } from 'node:net';
import os from 'node:os';
import path from 'node:path';

// WebDriver's names for the keys the tests press.
const KEYS = { Enter: '\uE007', Tab: '\uE004', Space: ' ' };

export class Page {
  // evaluate(fn, arg): fn runs in the page with arg (JSON), its result comes back as JSON.
  async evaluate(fn, arg = null) {
    const { value, error } = JSON.parse(await this.call(
      `async (json) => { try { return JSON.stringify({ value: await (${fn})(JSON.parse(json)) }); } ` +
      'catch (e) { return JSON.stringify({ error: String(e && e.stack || e) }); } }',
      JSON.stringify(arg)));
    if (error) throw new Error(`in the page: ${error}`);
    return value;
  }

  async waitFor(fn, arg = null, { timeout = 30000, what = String(fn) } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      let value;
      try {
        value = await this.evaluate(fn, arg);
      } catch (error) {
        // A navigation under way takes the page's functions away for a moment.
        if (Date.now() > end) throw error;
      }
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
  }

  // The centre of an element's box, in the viewport's CSS pixels.
  centre(selector) {
    return this.evaluate((selector) => {
      const box = document.querySelector(selector).getBoundingClientRect();
      return [box.left + box.width / 2, box.top + box.height / 2];
    }, selector);
  }

  // The pointer at the centre of the element, pressed and let go.
  async press(selector) {
    const [x, y] = await this.centre(selector);
    await this.click(x, y);
  }

  focus(selector) {
    return this.evaluate((selector) => document.querySelector(selector).focus(), selector);
  }

  // The pointer pressed at (x, y) in the viewport, in whole CSS pixels as WebDriver takes them.
  click(x, y) {
    return this.perform([{
      type: 'pointer',
      id: 'mouse',
      parameters: { pointerType: 'mouse' },
      actions: [
        { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 },
        { type: 'pointerDown', button: 0 },
        { type: 'pointerUp', button: 0 },
      ],
    }]);
  }

  // Each key (Enter, Tab, Space, or a character) pressed and let go in turn.
  keys(...names) {
    const actions = names.flatMap((name) => {
      const value = KEYS[name] ?? name;
      return [{ type: 'keyDown', value }, { type: 'keyUp', value }];
    });
    return this.perform([{ type: 'key', id: 'keyboard', actions }]);
  }

  type(text) {
    return this.keys(...text);
  }
}

// A free port on the loopback, for the programs that must be told one.
export function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The groups still running and the scratch folders still there, ended and removed when this
// process ends, on Ctrl+C or a TERM signal too.
const groups = new Set();
const folders = new Set();
process.on('exit', () => {
  for (const pid of groups) {
    try {
      process.kill(-pid, 'SIGKILL');
    } catch {}
  }
  for (const folder of folders) rmSync(folder, { recursive: true, force: true, maxRetries: 5 });
});
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.once(signal, () => process.exit(128 + os.constants.signals[signal]));
}

// A scratch folder for a browser's home, profile and runtime files.
export async function scratchFolder(name) {
  const folder = await mkdtemp(path.join(os.tmpdir(), `sector-drill-${name}-`));
  folders.add(folder);
  return folder;
}

export async function removeFolder(folder) {
  await rm(folder, { recursive: true, force: true, maxRetries: 5 });
  folders.delete(folder);
}

// A program in a process group of its own, so that ending it ends what it started too (the
// driver's browser, the browser's content processes). Its standard error is kept for the
// message when it fails.
export function startProgram(file, args, { env, stdio = ['ignore', 'ignore', 'pipe'] } = {}) {
  const child = spawn(file, args, { env, stdio, detached: true });
  if (child.pid) groups.add(child.pid);
  child.log = '';
  child.stderr?.setEncoding('utf8');
  child.stderr?.on('data', (text) => {
    child.log = (child.log + text).slice(-20000);
  });
  child.exited = new Promise((resolve) => child.once('exit', resolve));
  child.once('error', (error) => {
    child.log += String(error);
  });
  const running = () => child.exitCode === null && child.signalCode === null;
  // Given the time to end of itself, if asked to; then told to; then made to.
  child.end = async (grace = 0) => {
    if (!child.pid) return;
    if (grace > 0 && running()) {
      let timer;
      await Promise.race([child.exited, new Promise((resolve) => { timer = setTimeout(resolve, grace); })]);
      clearTimeout(timer);
    }
    if (running()) {
      try {
        process.kill(-child.pid, 'SIGTERM');
      } catch {}
      const late = setTimeout(() => {
        try {
          process.kill(-child.pid, 'SIGKILL');
        } catch {}
      }, 3000);
      await child.exited;
      clearTimeout(late);
    }
    // Whatever of the group outlived its leader.
    try {
      process.kill(-child.pid, 'SIGKILL');
    } catch {}
    groups.delete(child.pid);
  };
  return child;
}

// The first of the names that is a program on PATH, or the one the variable names.
export async function findProgram(variable, names) {
  if (process.env[variable]) return process.env[variable];
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of names) {
      const file = path.join(dir, name);
      try {
        await access(file, constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error(`none of ${names.join(', ')} found on PATH: install it or set ${variable}`);
}
