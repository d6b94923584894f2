// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The web servers and the caching proxy that schools run, for the tests of the page on them:
// Debian's nginx and Apache and Python's http.server serving a folder of the test's own, and
// squid set to keep what it holds whatever a browser asks, each on 127.0.0.1 on a free port,
// with a configuration, a pid file and logs of its own in its own folder, started and stopped by
// the test (the packages' own services, if they run, are left alone). Chromium through that
// proxy, for loopback too.

import { spawn, execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { chmod, chown, mkdir, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { connect, createServer } from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after } from 'node:test';
import { gunzipSync } from 'node:zlib';

import { launch } from './browser.mjs';

// Whatever a test opened is closed after the file's last test, even when its test failed
// first, and the servers are ended when the process ends, however it ends.
const opened = [];
after(() => Promise.all(opened.map((it) => it.close())));
const children = new Set();
process.on('exit', () => {
  for (const child of children) child.kill('SIGKILL');
});

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

const canConnect = (port) =>
  new Promise((resolve) => {
    const socket = connect(port, '127.0.0.1', () => {
      socket.destroy();
      resolve(true);
    });
    socket.on('error', () => resolve(false));
  });

// The lines docs/web-server.md gives a school's server to compress the page's text files and its
// WebAssembly, read from there.
const guide = readFileSync(new URL('../../../docs/web-server.md', import.meta.url), 'utf8');
const block = (language) => {
  const found = guide.match(new RegExp('```' + language + ' compression\\n([\\s\\S]*?)```'));
  if (!found) throw new Error(`docs/web-server.md has no ${language} compression block`);
  return found[1].trimEnd();
};
export const GUIDE = { nginx: block('nginx'), apache: block('apache') };
const indent = (text, by) =>
  text
    .split('\n')
    .map((line) => ' '.repeat(by) + line)
    .join('\n');

// As root, a server that gives up root needs its folder to be its own or readable by all.
const root = process.getuid?.() === 0;
const nobody = () => ({
  uid: Number(execFileSync('id', ['-u', 'nobody'], { encoding: 'utf8' })),
  gid: Number(execFileSync('id', ['-g', 'nobody'], { encoding: 'utf8' })),
});

// Starts `command` in the folder `dir` and waits until it listens on `port`; `log` names the file
// whose end is shown when it does not come up.
async function start(name, dir, port, command, args, log) {
  const child = spawn(command, args, { cwd: dir, stdio: ['ignore', 'pipe', 'pipe'] });
  children.add(child);
  let output = '';
  child.stdout.on('data', (data) => {
    output += data;
  });
  child.stderr.on('data', (data) => {
    output += data;
  });
  const exited = new Promise((resolve) =>
    child.once('exit', (code, signal) => {
      children.delete(child);
      resolve(code ?? signal);
    })
  );
  let ended = null;
  exited.then((why) => {
    ended = why;
  });
  const deadline = Date.now() + 30000;
  while (!(await canConnect(port))) {
    if (ended !== null || Date.now() > deadline) {
      child.kill('SIGKILL');
      const logged = await readFile(log, 'utf8').catch(() => '');
      throw new Error(
        `${name} did not start (${ended ?? 'no answer in 30 s'}): ${output}${logged.slice(-2000)}`
      );
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return {
    async stop() {
      if (ended !== null) return;
      child.kill('SIGTERM');
      const timer = setTimeout(() => child.kill('SIGKILL'), 10000);
      await exited;
      clearTimeout(timer);
    },
  };
}

// A web server's own folder, readable by all, whose `site/` is its document root.
async function serverFolder(name) {
  const dir = await mkdtemp(path.join(os.tmpdir(), `sector-drill-${name}-`));
  await chmod(dir, 0o755);
  return dir;
}

// nginx as Debian ships it: its MIME types, with the lines the guide adds, the manifest's type
// and compression; one process, so nothing changes user.
export async function nginx() {
  const dir = await serverFolder('nginx');
  const port = await freePort();
  const site = path.join(dir, 'site');
  await writeFile(
    path.join(dir, 'nginx.conf'),
    `daemon off;
master_process off;
worker_processes 1;
pid ${dir}/nginx.pid;
error_log ${dir}/error.log;
events { worker_connections 256; }
http {
  include /etc/nginx/mime.types;
  types { application/manifest+json webmanifest; }
  access_log ${dir}/access.log;
  client_body_temp_path ${dir}/body;
  proxy_temp_path ${dir}/proxy;
  fastcgi_temp_path ${dir}/fastcgi;
  uwsgi_temp_path ${dir}/uwsgi;
  scgi_temp_path ${dir}/scgi;
  server {
    listen 127.0.0.1:${port};
    root ${site};
${indent(GUIDE.nginx, 4)}
  }
}
`
  );
  return webServer('nginx', dir, site, port, () =>
    start(
      'nginx',
      dir,
      port,
      'nginx',
      ['-p', dir, '-c', `${dir}/nginx.conf`, '-e', `${dir}/error.log`],
      `${dir}/error.log`
    )
  );
}

// Apache as Debian ships it, in one process, with its compression module as Debian enables it and
// the guide's line for it; as root it serves as nobody, as Debian's serves as www-data.
export async function apache() {
  const dir = await serverFolder('apache');
  const port = await freePort();
  const site = path.join(dir, 'site');
  const modules = '/usr/lib/apache2/modules';
  await writeFile(
    path.join(dir, 'httpd.conf'),
    `ServerRoot ${dir}
ServerName 127.0.0.1
Listen 127.0.0.1:${port}
PidFile ${dir}/httpd.pid
DefaultRuntimeDir ${dir}
ErrorLog ${dir}/error.log
Mutex file:${dir} default
${root ? 'User nobody\nGroup #' + nobody().gid : ''}
LoadModule mpm_event_module ${modules}/mod_mpm_event.so
LoadModule authz_core_module ${modules}/mod_authz_core.so
LoadModule mime_module ${modules}/mod_mime.so
LoadModule dir_module ${modules}/mod_dir.so
LoadModule filter_module ${modules}/mod_filter.so
LoadModule deflate_module ${modules}/mod_deflate.so
TypesConfig /etc/mime.types
${GUIDE.apache}
DirectoryIndex index.html
DocumentRoot ${site}
<Directory />
  Require all granted
</Directory>
`
  );
  return webServer('Apache', dir, site, port, () =>
    start('apache2', dir, port, 'apache2', ['-X', '-f', `${dir}/httpd.conf`], `${dir}/error.log`)
  );
}

// Python's own, which some schools start on a teacher's machine: no ETag, the time alone.
export async function python() {
  const dir = await serverFolder('python');
  const port = await freePort();
  const site = path.join(dir, 'site');
  return webServer('Python', dir, site, port, () =>
    start(
      'python3',
      dir,
      port,
      'python3',
      ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
      `${dir}/none`
    )
  );
}

// The servers a school may have, by name, for a test run on each.
export const WEB_SERVERS = { nginx, apache, python };

async function webServer(name, dir, site, port, run) {
  await mkdir(site, { recursive: true });
  const running = await run().catch(async (error) => {
    await rm(dir, { recursive: true, force: true });
    throw error;
  });
  const server = {
    name,
    // The document root: a test puts the school's folders in it.
    site,
    url: `http://127.0.0.1:${port}/`,
    // The server gone, as for a pupil without a network.
    stop: () => running.stop(),
    async close() {
      await running.stop();
      await rm(dir, { recursive: true, force: true });
    },
  };
  opened.push(server);
  return server;
}

// squid set as a proxy that ignores a browser's revalidation and the servers' expiry: whatever
// it holds it gives again, for days. As root it runs as nobody, in a folder of nobody's.
export async function squid() {
  const dir = await mkdtemp(path.join(os.tmpdir(), 'sector-drill-squid-'));
  const port = await freePort();
  // Its shared memory is named after this (letters and digits only), so that two of them do not
  // meet.
  const service = `sectordrill${port}`;
  await writeFile(
    path.join(dir, 'squid.conf'),
    `http_port 127.0.0.1:${port}
pid_filename ${dir}/squid.pid
cache_log ${dir}/cache.log
access_log stdio:${dir}/access.log
cache_store_log none
netdb_filename none
coredump_dir ${dir}
pinger_enable off
dns_nameservers 127.0.0.1
shutdown_lifetime 0 seconds
${root ? 'cache_effective_user nobody' : ''}
cache_mem 64 MB
maximum_object_size_in_memory 4 MB
acl loopback src 127.0.0.1
acl purge method PURGE
http_access allow purge loopback
http_access allow loopback
http_access deny all
refresh_pattern . 1440 100% 10080 override-expire override-lastmod ignore-reload ignore-no-store ignore-private
`
  );
  if (root) {
    const { uid, gid } = nobody();
    await chown(dir, uid, gid);
  }
  const running = await start(
    'squid',
    dir,
    port,
    'squid',
    ['-N', '-n', service, '-f', `${dir}/squid.conf`],
    `${dir}/cache.log`
  ).catch(async (error) => {
    await rm(dir, { recursive: true, force: true });
    throw error;
  });
  const proxy = {
    url: `http://127.0.0.1:${port}`,
    // What the proxy answers for `url`, asked with `encodings` as Accept-Encoding if given, and
    // whether from what it holds; the body as the server's file holds it.
    get: (url, encodings = null) => viaProxy(port, 'GET', url, encodings),
    // Takes `url` out of what it holds, as IT staff would; 200 if it held it. From a server that
    // compresses (and so says its answers vary with Accept-Encoding) it holds a copy for each
    // Accept-Encoding it was asked with: the plain one, and the one Chromium's pupils got.
    purge: async (url) => {
      const statuses = [];
      for (const encodings of [null, CHROMIUM_ACCEPT_ENCODING]) {
        statuses.push((await viaProxy(port, 'PURGE', url, encodings)).status);
      }
      return statuses.includes(200) ? 200 : statuses[0];
    },
    async close() {
      await running.stop();
      await rm(dir, { recursive: true, force: true });
      for (const file of await readdir('/dev/shm').catch(() => [])) {
        if (file.startsWith(`${service}-`)) await rm(path.join('/dev/shm', file), { force: true });
      }
    },
  };
  opened.push(proxy);
  return proxy;
}

// What this Chromium asks for, as squid keys the copies it holds of a server's compressed answers.
export const CHROMIUM_ACCEPT_ENCODING = 'gzip, deflate, br, zstd';

function viaProxy(port, method, url, encodings = null) {
  const headers = {
    Host: new URL(url).host,
    ...(encodings ? { 'Accept-Encoding': encodings } : {}),
  };
  return new Promise((resolve, reject) => {
    const asked = request({ host: '127.0.0.1', port, method, path: url, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => {
        const body = Buffer.concat(chunks);
        resolve({
          status: response.statusCode,
          held: /^HIT/.test(response.headers['x-cache'] ?? ''),
          body: response.headers['content-encoding'] === 'gzip' ? gunzipSync(body) : body,
        });
      });
    });
    asked.on('error', reject);
    asked.end();
  });
}

// Chromium whose every request, to loopback too, goes through `proxy`, with the same closed
// network as the other tests' Chromium.
export async function chromiumThrough(proxy) {
  const browser = await launch({
    args: [`--proxy-server=${proxy.url}`, '--proxy-bypass-list=<-loopback>'],
  });
  opened.push(browser);
  return browser;
}

// The validators a server gives for `url`, with which a browser revalidates its copy: the ETag,
// or where there is none the modification time.
export function validatorsOf(url) {
  return new Promise((resolve, reject) => {
    const asked = request(url, { method: 'HEAD' }, (response) => {
      response.resume();
      const { etag, 'last-modified': modified } = response.headers;
      resolve(etag ? { 'If-None-Match': etag } : { 'If-Modified-Since': modified });
    });
    asked.on('error', reject);
    asked.end();
  });
}

// The status the server answers to a revalidation of `url` with `validators`.
export function revalidated(url, validators) {
  return new Promise((resolve, reject) => {
    const asked = request(url, { headers: validators }, (response) => {
      response.resume();
      response.on('end', () => resolve(response.statusCode));
    });
    asked.on('error', reject);
    asked.end();
  });
}
