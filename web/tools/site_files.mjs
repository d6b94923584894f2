// The files of a built page, as its service worker lists them: every file the page loads.

import { readFile } from 'node:fs/promises';
import path from 'node:path';

export async function siteFiles(site) {
  const worker = await readFile(path.join(site, 'sw.js'), 'utf8');
  const listed = worker.match(/const FILES = \[(.*)\];/)?.[1];
  if (!listed) throw new Error(`no file list in ${site}/sw.js`);
  return listed.split(', ').map((quoted) => quoted.slice(1, -1));
}
