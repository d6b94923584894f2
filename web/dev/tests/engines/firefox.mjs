// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Firefox as Debian has it: firefox-esr, headless, driven by puppeteer-core through the WebDriver
// BiDi it has built in (Debian has no geckodriver). One browser; each page is a tab in a browser
// context (BiDi's user context) of its own, which shares no storage, cache or service worker with
// the others.
//
// The tab Firefox opens with never has the focus under automation (document.hasFocus() is false
// there), and without it a key reaches the page's own handlers but never presses a focused button
// natively: not Space on the start button, not Enter on the closing message's OK. A tab opened
// through BiDi is brought to the front with the focus, so each page is such a tab, and is checked
// to have it.
//
// Its driver stages no input method: text an input method would commit comes as the driver's key
// input of each character. Its driver cannot emulate forced colours either, but Firefox forces
// its own colours on every page when told to in its preferences, as a pupil's setting does.

import { findProgram, removeFolder, scratchFolder } from '../programs.mjs';
import { ToolPage } from './page.mjs';

// Nothing to fetch from elsewhere on a closed network, no first-run pages.
const PREFS = {
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.homepage_override.mstone': 'ignore',
  'datareporting.policy.dataSubmissionEnabled': false,
  'messaging-system.rsexperimentloader.enabled': false,
  'app.normandy.enabled': false,
};

// The setting of 設定 > 色 > "ページが指定した配色を上書きする: 常に", which makes every page
// match (forced-colors: active).
const FORCED_COLOURS = { 'browser.display.document_color_use': 2 };

class FirefoxPage extends ToolPage {
  doubleClick(x, y) {
    return this.page.mouse.click(x, y, { count: 2 });
  }

  commit(text) {
    return this.page.keyboard.type(text);
  }

  // Puppeteer knows the space bar only by its character.
  async keyActions(steps) {
    for (const [step, key] of steps) await this.page.keyboard[step](key === 'Space' ? ' ' : key);
  }

  // A run of characters typed in one call, a named key pressed in one: each is a round trip.
  async keys(...names) {
    for (let i = 0; i < names.length;) {
      let end = i;
      while (end < names.length && names[end].length === 1) ++end;
      if (end > i) {
        await this.page.keyboard.type(names.slice(i, end).join(''));
      } else if (names[i].includes('+')) {
        await super.keys(names[i]);
        ++end;
      } else {
        await this.page.keyboard.press(names[i] === 'Space' ? ' ' : names[i]);
        ++end;
      }
      i = end;
    }
  }

  async resize(width, height, ratio = 1) {
    await this.page.setViewport({ width, height, deviceScaleFactor: ratio });
    return this.evaluate(() => [innerWidth, innerHeight]);
  }

  close() {
    return this.page.browserContext().close();
  }
}

export const firefox = {
  name: 'Firefox',
  touch: false,
  density: true,
  repeats: true,
  forcedColours: true,

  async launch({ forcedColours = false } = {}) {
    const { default: puppeteer } = await import('puppeteer-core');
    const home = await scratchFolder('firefox');
    try {
      const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: await findProgram('FIREFOX', ['firefox-esr', 'firefox']),
        headless: true,
        extraPrefsFirefox: { ...PREFS, ...(forcedColours ? FORCED_COLOURS : {}) },
        env: { ...process.env, HOME: home, MOZ_CRASHREPORTER_DISABLE: '1' },
        // A loaded machine's slow calls are waited for; the test's own timeouts end a hang.
        protocolTimeout: 120000,
      });
      const pages = new Set();
      return {
        async newPage({ width = 415, height = 468, ratio = 1 } = {}) {
          const context = await browser.createBrowserContext();
          const page = new FirefoxPage(await context.newPage());
          pages.add(page);
          const close = page.close.bind(page);
          page.close = () => {
            pages.delete(page);
            return close();
          };
          await page.resize(width, height, ratio);
          await page.waitFor(() => document.hasFocus(), null, {
            timeout: 5000,
            what: 'the focus in a new tab',
          });
          return page;
        },
        async closePages() {
          for (const page of pages) await page.close().catch(() => {});
        },
        async close() {
          await this.closePages();
          await browser.close().catch(() => {});
          await removeFolder(home);
        },
      };
    } catch (error) {
      await removeFolder(home);
      throw error;
    }
  },
};
