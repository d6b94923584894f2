// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The files of a built page, as its service worker lists them: every file the page loads, by
// its name in the folder, with its digest; those the worker keeps with the build, and those it
// keeps only once the browser asks for them (the icons, for installing).

import { readFile } from 'node:fs/promises';
import path from 'node:path';

// A list of the worker's; WHEN_ASKED may be missing, in a build from before it kept the icons so.
async function listed(site, name) {
  const worker = await readFile(path.join(site, 'sw.js'), 'utf8');
  const list = worker.match(
    new RegExp(`const ${name} = new Map\\(Object\\.entries\\((\\{.*\\})\\)\\);`)
  )?.[1];
  if (!list && name === 'FILES') throw new Error(`no ${name} in ${site}/sw.js`);
  return new Map(Object.entries(JSON.parse(list ?? '{}')));
}

// Every file the page may load, with its digest.
export async function siteDigests(site) {
  return new Map([...(await listed(site, 'FILES')), ...(await listed(site, 'WHEN_ASKED'))]);
}

export async function siteFiles(site) {
  return [...(await siteDigests(site)).keys()];
}

// The files a first visit needs, by what for, as their names in the folder show them: the start
// screen's own at the window's size and density, the program, and the faces of the questions.
export const KINDS = {
  startScreen: [
    /^style\.\w+\.css$/,
    /^fonts\/drill-pgothic-start\.\w+\.woff2$/,
    /^banner\.\w+\.png$/,
    /^credit\.\w+\.png$/,
  ],
  program: [/^sector-drill\.\w+\.(js|wasm)$/],
  faces: [/^fonts\/drill-p?gothic\.\w+\.woff2$/],
};

// The files of `files` that one of `patterns` matches.
export const matching = (files, ...patterns) =>
  files.filter((file) => patterns.flat().some((pattern) => pattern.test(file)));
