// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The drill printed during a question, as the browser prints by default (backgrounds off): one
// page that shows the question as the pupil sees it, the fraction bars, the yellow boxes, the red
// question number, the mark and the figure, and no focus ring. Chromium prints it to PDF, which
// poppler's pdftoppm turns into the pixels on the paper.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readdir, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { promisify } from 'node:util';
import { test } from 'node:test';

import { contrast, decode } from './pixels.mjs';
import {
  BOXES,
  TEST_SITE,
  answerByKeyboard,
  fraction,
  openDrill,
  question,
  useChromium,
  useScratchFolder,
} from './support.mjs';

const env = useChromium({ server: TEST_SITE });
const scratch = useScratchFolder();
const run = promisify(execFile);

const YELLOW = [255, 255, 0];
const RED = [255, 0, 0];
const GREEN = [192, 255, 192];
const CANVAS = [255, 255, 192];
const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 24);

test('printed during a question: one page with the bars, the yellow boxes, the red number, the mark and the figure', async () => {
  const page = await openDrill(env.browser, env.server.url + '#draws=0.9,0.118,0.83', {
    viewport: { width: 1024, height: 768 },
  });
  await page.click('#Command1');
  // A wrong answer: the hint with its bar shows, and the focus is back in the empty box.
  await answerByKeyboard(page, String(fraction((await question(page)).angle).numerator + 1));
  await page.waitForFunction(() => document.getElementById('Label8').textContent === '×');
  const pdf = path.join(scratch.path, 'question.pdf');
  await writeFile(pdf, await page.pdf({ format: 'A4' }));
  await run('pdftoppm', ['-png', '-r', '96', pdf, path.join(scratch.path, 'paper')]);
  const pages = (await readdir(scratch.path)).filter((f) => f.startsWith('paper')).sort();
  assert.equal(pages.length, 1, 'one page');
  const paper = decode(await readFile(path.join(scratch.path, pages[0])));

  // The window on the paper, found by its canvas: the longest run of light yellow in a row, and
  // down the column just inside its left end (the banner's picture has some light yellow too).
  let [left, right, row] = [0, -1, 0];
  for (let y = 0; y < paper.height; ++y) {
    for (let x = 0, start = -1; x <= paper.width; ++x) {
      const light = x < paper.width && near(paper.at(x, y), CANVAS);
      if (light && start < 0) start = x;
      if (!light && start >= 0) {
        if (x - start > right + 1 - left) [left, right, row] = [start, x - 1, y];
        start = -1;
      }
    }
  }
  let [top, bottom] = [row, row];
  while (top > 0 && near(paper.at(left + 3, top - 1), CANVAS)) --top;
  while (bottom < paper.height - 1 && near(paper.at(left + 3, bottom + 1), CANVAS)) ++bottom;
  const [cx, cy, cw, ch] = BOXES.Picture1;
  const scale = (right + 1 - left) / cw;
  assert.ok(scale > 1, `the window printed large: ${scale}`);
  assert.ok(Math.abs((bottom + 1 - top) / ch - scale) < 0.02, 'the canvas whole');
  // A point of the window, by its own pixels.
  const at = (x, y) => paper.at(left + (x - cx) * scale, top + (y - cy) * scale);
  assert.ok(
    top - cy * scale >= 0 && top + (468 - cy) * scale <= paper.height,
    'the window on the page'
  );
  const inside = (name, dx = 4, dy = 4) => at(BOXES[name][0] + dx, BOXES[name][1] + dy);

  for (const name of ['Label9', 'Label6', 'Label10', 'Label8', 'Text2', 'Text1']) {
    assert.ok(near(inside(name), YELLOW), `${name} yellow: ${inside(name)}`);
  }
  assert.ok(near(inside('Label2'), RED), `the question number on red: ${inside('Label2')}`);
  for (const name of ['Line1', 'Line2']) {
    const [x, y, width] = BOXES[name];
    for (let dx = 6; dx < width - 6; dx += 2) {
      assert.ok(
        contrast(at(x + dx, y + 2.5), YELLOW) > 10,
        `${name} drawn at ${dx}: ${at(x + dx, y + 2.5)}`
      );
    }
  }
  // The mark in red on its yellow, and the figure's lines on the canvas.
  let red = 0;
  for (let y = 362; y < 431; ++y) for (let x = 210; x < 303; ++x) red += near(at(x, y), RED);
  assert.ok(red > 200, `the mark: ${red} red pixels`);
  let figure = 0;
  for (let y = cy + 2; y < cy + ch - 2; ++y)
    for (let x = cx + 2; x < cx + cw - 2; ++x) figure += contrast(at(x, y), CANVAS) > 3;
  assert.ok(figure > 300, `the figure: ${figure} dark pixels`);
  // No focus ring round the box, which shows by its yellow.
  const [tx, ty, tw, th] = BOXES.Text2;
  assert.ok(
    near(at(tx + tw + 2, ty + th / 2), GREEN),
    `the green beside the focused box: ${at(tx + tw + 2, ty + th / 2)}`
  );
  await page.context().close();
});
