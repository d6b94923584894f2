// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Serves a folder on 127.0.0.1 as a plain static web server would: the MIME types the drill
// needs (WebAssembly must come as application/wasm), ETags so that browsers and the service
// worker can revalidate, and nothing outside the folder. With `compress` (--gzip), it gzips
// the text files and the WebAssembly for a browser that accepts it, as nginx and Apache do when
// set up as docs/web-server.md says; without, it sends every file as it is, as Debian's nginx
// does all but HTML.
//
//   node web/dev/tools/serve.mjs DIR [PORT] [--gzip] [--hold REGEXP]
//
// Also imported by the browser tests, which switch the folder, stop the server and read the
// requests it saw. With `hold`, the answers to the paths it matches wait until release() (on
// the command line: until a line comes on the standard input), as over a slow network;
// `asked` settles once the first of them has been asked for (on the command line: it prints
// "asked", for a test in another language).

import { createHash } from 'node:crypto';
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { gzip } from 'node:zlib';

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
// What a server set up to compress compresses: all but the pictures and the fonts, which are
// compressed already.
export const COMPRESSED = ['.html', '.css', '.js', '.wasm', '.webmanifest', '.json', '.txt'];

// Whether the request's Accept-Encoding takes gzip (and does not refuse it with q=0).
function takesGzip(header = '') {
  return header.split(',').some((part) => {
    const [coding, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    return (coding === 'gzip' || coding === '*') && !(q && Number(q.slice(2)) === 0);
  });
}

// At zlib's default level, as Apache's mod_deflate compresses; each body once.
const gzipped = new Map();
async function gzipOf(etag, body) {
  if (!gzipped.has(etag)) gzipped.set(etag, promisify(gzip)(body));
  return gzipped.get(etag);
}

export async function serve(root, { port = 0, hold = null, compress = false } = {}) {
  let folder = path.resolve(root);
  const requests = [];
  let release;
  const released = new Promise((done) => {
    release = done;
  });
  let heldOne;
  const asked = new Promise((done) => {
    heldOne = done;
  });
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
      let body = await readFile(file);
      const compressible = compress && COMPRESSED.includes(path.extname(file));
      const gzipIt = compressible && takesGzip(request.headers['accept-encoding']);
      // The compressed body is another representation: a weak validator, as nginx gives it.
      const tag = createHash('sha256').update(body).digest('base64url').slice(0, 22);
      const etag = gzipIt ? `W/"${tag}"` : `"${tag}"`;
      const headers = {
        'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: etag,
        'X-Content-Type-Options': 'nosniff',
        ...(compressible ? { Vary: 'Accept-Encoding' } : {}),
      };
      const asked = request.headers['if-none-match']
        ?.split(',')
        .map((t) => t.trim().replace(/^W\//, ''));
      if (asked?.includes(`"${tag}"`)) {
        response.writeHead(304, headers).end();
        return;
      }
      if (gzipIt) {
        body = await gzipOf(tag, body);
        headers['Content-Encoding'] = 'gzip';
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
  const gzipAt = args.indexOf('--gzip');
  const compress = gzipAt >= 0 && args.splice(gzipAt, 1).length > 0;
  const [dir, port = '8080'] = args;
  if (!dir) {
    console.error('usage: serve.mjs DIR [PORT] [--gzip] [--hold REGEXP]');
    process.exit(2);
  }
  const server = await serve(dir, { port: Number(port), hold, compress });
  console.log(`Serving ${path.resolve(dir)} on ${server.url} (Ctrl+C stops)`);
  if (hold) {
    server.asked.then(() => console.log('asked'));
    process.stdin.once('data', () => server.release());
  }
}
