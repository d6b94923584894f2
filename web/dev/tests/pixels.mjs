// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The page as the pupil sees it, in pixels: a screenshot or a printed page decoded, colours'
// contrast as WCAG reckons it, a style sheet of the reader's own laid over the page, the ink of
// one caption, told apart from everything around it by drawing the page once with the caption
// and once without, and whether each caption keeps within its box.

import { PNG } from 'pngjs';

// A PNG's pixels: width, height, and at(x, y) as [r, g, b].
export function decode(png) {
  const image = PNG.sync.read(Buffer.from(png));
  return {
    width: image.width,
    height: image.height,
    at(x, y) {
      const i = (Math.round(y) * image.width + Math.round(x)) * 4;
      return [image.data[i], image.data[i + 1], image.data[i + 2]];
    },
  };
}

// The viewport's pixels, in device pixels; `ratio` of them to a CSS pixel.
export async function viewPixels(page) {
  const ratio = await page.evaluate(() => devicePixelRatio);
  return { ...decode(await page.screenshot()), ratio };
}

// WCAG's relative luminance and contrast ratio.
export function luminance([r, g, b]) {
  const channel = (c) => {
    const v = c / 255;
    return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

export function contrast(a, b) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

// A style sheet laid over the page's own, as a reader's style or a bookmarklet lays it; the
// page's policy admits no inline style, but a sheet built by script is not one. Returns a
// function that takes it off again.
export async function overlay(page, css) {
  const id = await page.evaluate((css) => {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(css);
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
    window.overlays = [...(window.overlays ?? []), sheet];
    return window.overlays.length - 1;
  }, css);
  await frames(page);
  return async () => {
    await page.evaluate((id) => {
      document.adoptedStyleSheets = document.adoptedStyleSheets.filter(
        (s) => s !== window.overlays[id]
      );
    }, id);
    await frames(page);
  };
}

// Until the page has drawn what it was given.
export function frames(page) {
  return page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))
  );
}

// WCAG 2.2's text spacing (1.4.12), as readers apply it.
export const TEXT_SPACING =
  '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
  'word-spacing: 0.16em !important } p { margin-bottom: 2em !important }';

// The ink of the caption of element `id` as it shows, in the viewport's device pixels: drawn,
// then drawn at no size (a colour of none would not do where the system forces its colours);
// the pixels that differ are the caption's, wherever they fall, and none where something covers
// or cuts it. `count` of them, and the box round them, in CSS pixels. With `alone`, every other
// control of the window hidden, so that nothing else can cover it.
export async function ink(page, id, { alone = false } = {}) {
  const off = alone
    ? await overlay(page, `#Form1 > :not(#${id}) { visibility: hidden !important }`)
    : null;
  const before = await viewPixels(page);
  const style = (none) =>
    page.evaluate(
      ([id, none]) => {
        const style = document.getElementById(id).style;
        if (none) style.setProperty('font-size', '0', 'important');
        else style.removeProperty('font-size');
      },
      [id, none]
    );
  await style(true);
  await frames(page);
  const after = await viewPixels(page);
  await style(false);
  await frames(page);
  await off?.();
  let count = 0;
  const box = [Infinity, Infinity, -Infinity, -Infinity];
  for (let y = 0; y < before.height; ++y) {
    for (let x = 0; x < before.width; ++x) {
      const a = before.at(x, y);
      const b = after.at(x, y);
      if (Math.max(...a.map((v, i) => Math.abs(v - b[i]))) < 48) continue;
      ++count;
      box[0] = Math.min(box[0], x);
      box[1] = Math.min(box[1], y);
      box[2] = Math.max(box[2], x + 1);
      box[3] = Math.max(box[3], y + 1);
    }
  }
  return { count, box: box.map((v) => v / before.ratio) };
}

// Every caption shown within its box and on one line: its text's box, a line of one em, inside
// the control's but for two pixels of rounding, where the browser's minimum font size may have
// enlarged it.
export const captionsInBoxes = (page) =>
  page.evaluate(() => {
    const out = [];
    for (const element of document.querySelectorAll('#Form1 .label, #Form1 button')) {
      if (!element.checkVisibility() || !element.textContent.trim()) continue;
      const range = document.createRange();
      range.selectNodeContents(element);
      const text = range.getBoundingClientRect();
      const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
      const b = element.getBoundingClientRect();
      const inside =
        text.left >= b.left - 2 &&
        text.right <= b.right + 2 &&
        text.top >= b.top - 2 &&
        text.bottom <= b.bottom + 2;
      if (!inside || lines > 1)
        out.push(
          `${element.id} "${element.textContent}" ${lines} lines, text ${Math.round(text.left)}..${Math.round(text.right)} x ${Math.round(text.top)}..${Math.round(text.bottom)} in ${Math.round(b.left)}..${Math.round(b.right)} x ${Math.round(b.top)}..${Math.round(b.bottom)}`
        );
    }
    return out;
  });
