// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Chromium, through Playwright as the other browser tests drive it, behind the same page as
// the other engines, for the tests that all three engines share.

import { launch } from '../browser.mjs';
import { decodePng } from './png.mjs';
import { Page } from './page.mjs';

class ChromiumPage extends Page {
  constructor(page) {
    super();
    this.page = page;
  }

  evaluate(fn, arg = null) {
    return this.page.evaluate(fn, arg);
  }

  goto(url) {
    return this.page.goto(url);
  }

  reload() {
    return this.page.reload();
  }

  click(x, y) {
    return this.page.mouse.click(x, y);
  }

  // Playwright knows the keys by the same names.
  async keys(...names) {
    for (const name of names) await this.page.keyboard.press(name);
  }

  async screenshot() {
    return decodePng(await this.page.screenshot());
  }

  async resize(width, height) {
    await this.page.setViewportSize({ width, height });
    return [width, height];
  }

  close() {
    return this.page.context().close();
  }
}

export const chromium = {
  name: 'Chromium',

  async launch() {
    const browser = await launch();
    return {
      async newPage({ width = 415, height = 468 } = {}) {
        const context = await browser.newContext({ viewport: { width, height } });
        return new ChromiumPage(await context.newPage());
      },
      async closePages() {
        for (const context of browser.contexts()) await context.close();
      },
      close: () => browser.close(),
      log: () => '',
    };
  },
};
