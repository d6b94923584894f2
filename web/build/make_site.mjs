// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Writes the page's folder from the built module, the page's shell, its pictures and fonts, and
// the start screen written from the control table. Every file but index.html, the service
// worker, the manifest and build.txt (the build's version) is named by its content
// (banner.1a2b3c4d5e.png), and every file is listed with its SHA-256 digest: the page's HTML
// names the style sheet and the script with theirs, the script names its WebAssembly with its
// own, and the worker checks every file it keeps. So a page can load the files of one build
// only, whatever a server or a cache on the way holds. Beside them, a web.config for IIS.
//
//   node make_site.mjs --out DIR --module DIR --shell DIR --start-screen START_SCREEN.json
//       [NAME=SOURCE ...] [--installing NAME=SOURCE ...] [--beside NAME=SOURCE ...]
//
// NAME=SOURCE are the files the page loads; --installing those only installing it loads (the
// icons), which the worker keeps once the browser asks for them rather than with the build;
// --beside those that come with them and are never loaded (copied as they are).

import { createHash } from 'node:crypto';
import { mkdir, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';

const args = process.argv.slice(2);
const options = {};
const loaded = [];
const installing = [];
const beside = [];
for (let i = 0, list = loaded; i < args.length; ++i) {
  if (args[i] === '--beside') list = beside;
  else if (args[i] === '--installing') list = installing;
  else if (args[i].startsWith('--')) options[args[i].slice(2)] = args[++i];
  else list.push(args[i].split('='));
}
for (const option of ['out', 'module', 'shell', 'start-screen']) {
  if (!options[option]) throw new Error(`make_site.mjs: --${option} is missing`);
}
const out = options.out;
const shell = (file) => readFile(path.join(options.shell, file), 'utf8');

const digest = (bytes) => createHash('sha256').update(bytes);
const integrity = (bytes) => 'sha256-' + digest(bytes).digest('base64');
const named = (file, bytes) =>
  file.replace(/(\.[^./]+)$/, `.${digest(bytes).digest('hex').slice(0, 10)}$1`);

// Each file's name in the folder and its digest, by the name the sources use.
const files = new Map();
async function put(file, bytes, { fixed = false } = {}) {
  const name = fixed ? file : named(file, bytes);
  await mkdir(path.dirname(path.join(out, name)), { recursive: true });
  await writeFile(path.join(out, name), bytes);
  files.set(file, { name, integrity: integrity(bytes) });
}

function fill(text, values) {
  return text.replace(/@([A-Z_]+)@/g, (whole, key) => {
    if (!(key in values)) throw new Error(`make_site.mjs: nothing to write for ${whole}`);
    return values[key];
  });
}

// The names the sources use, each replaced where it stands as a whole name: in quotes, in
// url(), in a srcset.
function rename(text) {
  text = text.replace(/@INTEGRITY ([^@]+)@/g, (whole, file) => {
    if (!files.has(file)) throw new Error(`make_site.mjs: no file ${file} for ${whole}`);
    return files.get(file).integrity;
  });
  for (const [file, { name }] of files) {
    const quoted = file.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    text = text.replace(new RegExp(`(?<=["'(\\s,])${quoted}(?=["')\\s,])`, 'g'), name);
  }
  return text;
}

await rm(out, { recursive: true, force: true });
await mkdir(out, { recursive: true });

const screen = JSON.parse(await readFile(options['start-screen'], 'utf8'));

for (const [file, source] of [...loaded, ...installing]) await put(file, await readFile(source));

await put('style.css', Buffer.from(rename((await shell('style.css')) + '\n' + screen.css)));

const wasm = await readFile(path.join(options.module, 'sector-drill.wasm'));
await put('sector-drill.wasm', wasm);
const script = await readFile(path.join(options.module, 'sector-drill.js'), 'utf8');
for (const token of ['@WASM_FILE@', '@WASM_INTEGRITY@']) {
  if (!script.includes(token))
    throw new Error(`make_site.mjs: the module's script has no ${token}`);
}
const wasmFile = files.get('sector-drill.wasm');
await put(
  'sector-drill.js',
  Buffer.from(
    script
      .replaceAll('@WASM_FILE@', wasmFile.name)
      .replaceAll('@WASM_INTEGRITY@', wasmFile.integrity)
  )
);

const page = { CAPTION: screen.caption, BACKGROUND: screen.background };
await put(
  'manifest.webmanifest',
  Buffer.from(rename(fill(await shell('manifest.webmanifest.in'), page))),
  { fixed: true }
);

// The start-up watch is written into the page itself, allowed by its digest.
// Without its comments and indents, which only the source needs.
const scriptFile = files.get('sector-drill.js');
const boot = fill(
  (await shell('boot.js'))
    .split('\n')
    .map((line) => line.trim())
    .filter((line) => line && !line.startsWith('//'))
    .join('\n'),
  {
    SCRIPT_FILE: scriptFile.name,
    SCRIPT_INTEGRITY: scriptFile.integrity,
    WASM_FILE: wasmFile.name,
  }
);
const html = rename(
  fill(await shell('index.html.in'), {
    ...page,
    BOOT: boot,
    BOOT_DIGEST: integrity(boot),
    START_SCREEN: screen.html,
  })
);
await put('index.html', Buffer.from(html), { fixed: true });

for (const [file, source] of beside) {
  await mkdir(path.dirname(path.join(out, file)), { recursive: true });
  await writeFile(path.join(out, file), await readFile(source));
}

// The worker: every file by its name in the folder with its digest, those it keeps with the
// build and those only when asked for, those whose names stay the same from build to build, and
// as the build's version a digest of all of them.
const listed = Object.fromEntries(
  [...files.values()].map(({ name, integrity }) => [name, integrity])
);
const whenAsked = new Set(installing.map(([file]) => files.get(file).name));
const part = (asked) =>
  JSON.stringify(
    Object.fromEntries(Object.entries(listed).filter(([name]) => whenAsked.has(name) === asked))
  );
const fixed = [...files].filter(([file, { name }]) => file === name).map(([file]) => file);
const version = digest(JSON.stringify(listed)).digest('hex').slice(0, 16);
await writeFile(
  path.join(out, 'sw.js'),
  fill(await shell('sw.js.in'), {
    FILES: part(false),
    WHEN_ASKED: part(true),
    FIXED: JSON.stringify(fixed),
    VERSION: version,
  })
);
// The build's version alone, which a page fetches past every cache to learn which build the
// server holds.
await writeFile(path.join(out, 'build.txt'), version + '\n');

// For IIS, which serves no file whose type it does not know and may know neither .wasm nor
// .webmanifest: the type of every kind of file the folder holds, each added after removing what
// the server may have for it already (a duplicate is an error that stops the whole folder), and
// static compression on for the folder. Which types are compressed can be set for the whole
// server only (docs/web-server.md). Other servers ignore the file.
const TYPES = {
  '.css': 'text/css',
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.woff2': 'font/woff2',
};
const held = (await readdir(out, { recursive: true, withFileTypes: true })).filter((entry) =>
  entry.isFile()
);
const extensions = [...new Set(held.map((entry) => path.extname(entry.name)))].sort();
for (const extension of extensions) {
  if (!TYPES[extension])
    throw new Error(`make_site.mjs: no type for IIS for the folder's ${extension} files`);
}
const mimeMaps = extensions.map((extension) => [
  `      <remove fileExtension="${extension}" />`,
  `      <mimeMap fileExtension="${extension}" mimeType="${TYPES[extension]}" />`,
]);
await writeFile(
  path.join(out, 'web.config'),
  `<?xml version="1.0" encoding="utf-8"?>
<!-- For IIS: the types of the drill's files, and their compression. Written from Microsoft's
     documentation, untested; see the drill's docs/web-server.md. -->
<configuration>
  <system.webServer>
    <staticContent>
${mimeMaps.flat().join('\n')}
    </staticContent>
    <urlCompression doStaticCompression="true" />
  </system.webServer>
</configuration>
`
);

// Every name the page, its style and its manifest use is a file of the folder.
const names = new Set([...files.values()].map(({ name }) => name));
for (const file of ['index.html', 'manifest.webmanifest', files.get('style.css').name]) {
  const text = await readFile(path.join(out, file), 'utf8');
  for (const match of text.matchAll(
    /(?:href|src|srcset)="([^" ]+)|url\("([^"]+)"\)|"src": "([^"]+)"/g
  )) {
    const used = match[1] ?? match[2] ?? match[3];
    if (!names.has(used) && used !== 'sw.js') {
      throw new Error(`make_site.mjs: ${file} names ${used}, which is not in the folder`);
    }
  }
}
