// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Serves a folder as tools/serve.mjs does, with the answers to the paths a pattern matches held
// back, as over a slow network, for a test in another language: prints the address, then
// "asked" once the first held path has been asked for; a line on the standard input lets them go.
//
//   node web/dev/tests/serve_held.mjs DIR REGEXP

import { serve } from '../tools/serve.mjs';

const [dir, pattern] = process.argv.slice(2);
if (!dir || !pattern) {
  console.error('usage: serve_held.mjs DIR REGEXP');
  process.exit(2);
}
const server = await serve(dir, { hold: new RegExp(pattern) });
console.log(server.url);
server.asked.then(() => console.log('asked'));
process.stdin.once('data', () => server.release());
