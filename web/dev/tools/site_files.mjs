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

// The files the worker keeps only once asked for.
export async function filesWhenAsked(site) {
  return [...(await listed(site, 'WHEN_ASKED')).keys()];
}
