// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Chromium, through playwright-core as the Chromium-only tests drive it, behind the common page.
// Each page is a context of its own; only Chromium emulates a touch screen.

import { launch } from '../browser.mjs';
import { Page } from './page.mjs';

class ChromiumPage extends Page {
  constructor(page) {
    super();
    this.page = page;
    this.thrown = [];
    page.on('pageerror', (error) => this.thrown.push(error.message));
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

  // A finger at the centre of the element, without Playwright's wait for it to take the tap.
  async tap(selector) {
    const [x, y] = await this.centre(selector);
    await this.page.touchscreen.tap(x, y);
  }

  async keyActions(steps) {
    for (const [step, key] of steps) await this.page.keyboard[step](key);
  }

  screenshot() {
    return this.page.screenshot();
  }

  async resize(width, height) {
    await this.page.setViewportSize({ width, height });
    return [width, height];
  }

  errors() {
    return this.thrown;
  }

  close() {
    return this.page.context().close();
  }
}

export const chromium = {
  name: 'Chromium',
  touch: true,
  density: true,
  repeats: true,

  async launch() {
    const browser = await launch();
    return {
      async newPage({ width = 415, height = 468, ratio = 1, touch = false } = {}) {
        const context = await browser.newContext({
          viewport: { width, height }, deviceScaleFactor: ratio, hasTouch: touch, isMobile: touch, locale: 'ja-JP',
        });
        return new ChromiumPage(await context.newPage());
      },
      async closePages() {
        for (const context of browser.contexts()) await context.close();
      },
      close: () => browser.close(),
    };
  },
};
