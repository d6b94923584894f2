// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The files of a built page, as its service worker lists them: every file the page loads, by
// its name in the folder, with its digest.

import { readFile } from 'node:fs/promises';
import path from 'node:path';

export async function siteDigests(site) {
  const worker = await readFile(path.join(site, 'sw.js'), 'utf8');
  const listed = worker.match(/const FILES = new Map\(Object\.entries\((\{.*\})\)\);/)?.[1];
  if (!listed) throw new Error(`no file list in ${site}/sw.js`);
  return new Map(Object.entries(JSON.parse(listed)));
}

export async function siteFiles(site) {
  return [...(await siteDigests(site)).keys()];
}
