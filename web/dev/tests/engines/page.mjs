// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// What every engine's page offers the scenarios, whatever drives it: run a function in the page,
// wait for a condition, press and double-click with the pointer, press, hold and type keys, give
// text as an input method commits it, take a screenshot, resize, run a script of the test's own
// past the page's policy, and reach the page in a frame. Each engine's class supplies evaluate(),
// goto(), reload(), click(), doubleClick(), keyActions(), screenshot() (a PNG), resize(),
// inject(), frame(), errors() and close(), and commit() where its driver gives text otherwise
// than by its keys; the rest is here.
//
// Keys go by the names Playwright and Puppeteer know (Enter, Tab, Space, Escape, Shift, or a
// character), a chord joined by + (Shift+Tab).

import { PNG } from 'pngjs';

export class Page {
  async waitFor(fn, arg = null, { timeout = 30000, what = String(fn) } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      let value;
      try {
        value = await this.evaluate(fn, arg);
      } catch (error) {
        // A navigation under way takes the page's functions away for a moment.
        if (Date.now() > end) throw error;
      }
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
  }

  // The centre of an element's box, in the viewport's CSS pixels.
  centre(selector) {
    return this.evaluate((selector) => {
      const box = document.querySelector(selector).getBoundingClientRect();
      return [box.left + box.width / 2, box.top + box.height / 2];
    }, selector);
  }

  // The pointer at the centre of the element, pressed and let go.
  async press(selector) {
    const [x, y] = await this.centre(selector);
    await this.click(x, y);
  }

  // The pointer at the centre of the element, double-clicked as the browser counts a double-click:
  // a click, a second whose detail is 2, then dblclick.
  async doublePress(selector) {
    const [x, y] = await this.centre(selector);
    await this.doubleClick(x, y);
  }

  focus(selector) {
    return this.evaluate((selector) => document.querySelector(selector).focus(), selector);
  }

  // Each key or chord pressed and let go in turn.
  keys(...names) {
    return this.keyActions(
      names.flatMap((name) => {
        const chord = name.length > 1 ? name.split('+') : [name];
        return [...chord.map((key) => ['down', key]), ...chord.reverse().map((key) => ['up', key])];
      })
    );
  }

  type(text) {
    return this.keys(...text);
  }

  // Text as an input method commits it: where the driver stages no input method, the driver's
  // key input of each character.
  commit(text) {
    return this.type(text);
  }

  // A key held down, repeating as many times as given, then let go (where the engine's driver
  // sends repeats: an engine's `repeats`).
  hold(name, repeats) {
    return this.keyActions([...Array(repeats).fill(['down', name]), ['up', name]]);
  }

  // The viewport's pixels: width, height, and pixel(x, y) as [r, g, b].
  async pixels() {
    const png = PNG.sync.read(Buffer.from(await this.screenshot()));
    return {
      width: png.width,
      height: png.height,
      pixel: (x, y) => {
        const i = (y * png.width + x) * 4;
        return [png.data[i], png.data[i + 1], png.data[i + 2]];
      },
    };
  }
}

// The page inside a frame of another, as far as the scenarios reach into a frame (frame() of an
// engine's page): functions and scripts run in it, and the waits of the common page.
export class FramePage extends Page {
  constructor(evaluate, inject) {
    super();
    this.evaluate = (fn, arg = null) => evaluate(fn, arg);
    this.inject = inject;
  }
}

// A page of Playwright or Puppeteer, whose pages have the same shape for all the common page asks
// of them: functions run in it, navigation, the mouse, screenshots, the errors it throws.
export class ToolPage extends Page {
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

  // A script run as the driver runs its own, which the page's content security policy, written
  // for the page's own scripts, does not reach.
  inject(source) {
    return this.page.evaluate(source);
  }

  async frame(selector) {
    const frame = await (await this.page.$(selector)).contentFrame();
    return new FramePage(
      (fn, arg) => frame.evaluate(fn, arg),
      (source) => frame.evaluate(source)
    );
  }

  screenshot() {
    return this.page.screenshot();
  }

  errors() {
    return this.thrown;
  }
}
