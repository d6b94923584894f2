// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The programs the browser tests start: found on PATH (or where a variable says), each run in a
// process group of its own and ended whole, with the scratch folders they were given, when the
// test ends, on Ctrl+C or a TERM signal too.

import { spawn } from 'node:child_process';
import { constants, rmSync } from 'node:fs';
import { access, mkdtemp, rm } from 'node:fs/promises';
import { createServer } from 'node:net';
import os from 'node:os';
import path from 'node:path';

// The first of the names that is a program on PATH, or the one the variable names.
export async function findProgram(variable, names) {
  if (process.env[variable]) return process.env[variable];
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of names) {
      const file = path.join(dir, name);
      try {
        await access(file, constants.X_OK);
        return file;
      } catch {
        // Not there, or not a program: the next.
      }
    }
  }
  throw new Error(`none of ${names.join(', ')} found on PATH: install it or set ${variable}`);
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

const groups = new Set();
const folders = new Set();
// Set up once something is started, so that what only looks for a program (the benchmarks,
// through browser.mjs) keeps the signals' own handling.
let watching = false;
function watch() {
  if (watching) return;
  watching = true;
  process.on('exit', () => {
    for (const pid of groups) {
      try {
        process.kill(-pid, 'SIGKILL');
      } catch {
        // Gone already.
      }
    }
    for (const folder of folders) rmSync(folder, { recursive: true, force: true, maxRetries: 5 });
  });
  for (const signal of ['SIGINT', 'SIGTERM']) {
    process.once(signal, () => process.exit(128 + os.constants.signals[signal]));
  }
}

// A scratch folder for a browser's home, profile and runtime files.
export async function scratchFolder(name) {
  watch();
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
  watch();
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
  // Told to end, then made to; then whatever of the group outlived its leader.
  child.end = async () => {
    if (!child.pid) return;
    if (running()) {
      try {
        process.kill(-child.pid, 'SIGTERM');
      } catch {
        // Gone already.
      }
      const late = setTimeout(() => {
        try {
          process.kill(-child.pid, 'SIGKILL');
        } catch {
          // Gone already.
        }
      }, 3000);
      await child.exited;
      clearTimeout(late);
    }
    try {
      process.kill(-child.pid, 'SIGKILL');
    } catch {
      // Gone already, with all it started.
    }
    groups.delete(child.pid);
  };
  return child;
}
