// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Chromium, through playwright-core as the Chromium-only tests drive it, behind the common page.
// Each page is a context of its own; only Chromium emulates a touch screen. Forced colours are
// emulated as the media feature of each context of a browser launched for them; an input
// method's commit is staged through Chromium's own protocol, a composition and its text.

import { commitText, launch } from '../browser.mjs';
import { ToolPage } from './page.mjs';

class ChromiumPage extends ToolPage {
  // A finger at the centre of the element, without Playwright's wait for it to take the tap.
  async tap(selector) {
    const [x, y] = await this.centre(selector);
    await this.page.touchscreen.tap(x, y);
  }

  doubleClick(x, y) {
    return this.page.mouse.dblclick(x, y);
  }

  async keyActions(steps) {
    for (const [step, key] of steps) await this.page.keyboard[step](key);
  }

  commit(text) {
    return commitText(this.page, text);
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
  touch: true,
  density: true,
  repeats: true,
  forcedColours: true,

  async launch({ forcedColours = false } = {}) {
    const browser = await launch();
    return {
      async newPage({ width = 415, height = 468, ratio = 1, touch = false } = {}) {
        const context = await browser.newContext({
          viewport: { width, height },
          deviceScaleFactor: ratio,
          hasTouch: touch,
          isMobile: touch,
          locale: 'ja-JP',
          forcedColors: forcedColours ? 'active' : 'none',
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
