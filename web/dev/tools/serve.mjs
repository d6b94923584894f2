// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Serves a folder on 127.0.0.1 as a plain static web server would: the MIME types the drill
// needs (WebAssembly must come as application/wasm), ETags so that browsers and the service
// worker can revalidate, and nothing outside the folder.
//
//   node web/dev/tools/serve.mjs DIR [PORT] [--hold REGEXP]
//
// Also imported by the browser tests, which switch the folder, stop the server and read the
// requests it saw. With `hold`, the answers to the paths it matches wait until release() (on
// the command line: until a line comes on the standard input), as over a slow network;
// `asked` settles once the first of them has been asked for.

import { createHash } from 'node:crypto';
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
};

export async function serve(root, { port = 0, hold = null } = {}) {
  let folder = path.resolve(root);
  const requests = [];
  let release;
  const released = new Promise((done) => { release = done; });
  let heldOne;
  const asked = new Promise((done) => { heldOne = done; });
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    requests.push({ method: request.method, path: url.pathname });
    if (hold?.test(url.pathname)) {
      heldOne();
      await released;
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let file = path.join(folder, decodeURIComponent(url.pathname));
    if (file !== folder && !file.startsWith(folder + path.sep)) {
      response.writeHead(404).end();
      return;
    }
    try {
      if ((await stat(file)).isDirectory()) file = path.join(file, 'index.html');
      const body = await readFile(file);
      const etag = '"' + createHash('sha256').update(body).digest('base64url').slice(0, 22) + '"';
      const headers = {
        'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: etag,
        'X-Content-Type-Options': 'nosniff',
      };
      if (request.headers['if-none-match'] === etag) {
        response.writeHead(304, headers).end();
        return;
      }
      response.writeHead(200, { ...headers, 'Content-Length': body.length });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
    }
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    asked,
    useFolder(dir) {
      folder = path.resolve(dir);
    },
    release() {
      release();
    },
    close() {
      release();
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const at = args.indexOf('--hold');
  const hold = at >= 0 ? new RegExp(args.splice(at, 2)[1]) : null;
  const [dir, port = '8080'] = args;
  if (!dir) {
    console.error('usage: serve.mjs DIR [PORT] [--hold REGEXP]');
    process.exit(2);
  }
  const server = await serve(dir, { port: Number(port), hold });
  console.log(`Serving ${path.resolve(dir)} on ${server.url} (Ctrl+C stops)`);
  if (hold) process.stdin.once('data', () => server.release());
}
