// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// An X server of its own for a browser test: Xvfb on a display it picks itself (-displayfd),
// so that tests run side by side never meet on one. The same idea as tests/xvfb.sh, which the
// shell tests source.

import { findProgram, startProgram } from './programs.mjs';

// Resolves to { display, close() } once the server has named its display.
export async function startXvfb({ screen = '1280x1024x24' } = {}) {
  const server = startProgram(
    await findProgram('XVFB', ['Xvfb']),
    // -noreset: the server stays as it is when its last client goes.
    ['-displayfd', '3', '-screen', '0', screen, '-nolisten', 'tcp', '-noreset'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] }
  );
  let timer;
  try {
    const display = await new Promise((resolve, reject) => {
      let text = '';
      server.stdio[3].setEncoding('utf8');
      server.stdio[3].on('data', (chunk) => {
        text += chunk;
        if (text.includes('\n')) resolve(`:${text.trim()}`);
      });
      server.exited.then(() => reject(new Error(`Xvfb ended: ${server.log}`)));
      timer = setTimeout(() => reject(new Error(`Xvfb named no display: ${server.log}`)), 20000);
    });
    return { display, close: () => server.end() };
  } catch (error) {
    await server.end();
    throw error;
  } finally {
    clearTimeout(timer);
  }
}
