// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// A stand-in for a tablet's on-screen keyboard, run in the page before it loads, for the tests
// and the guide's pictures.

// The on-screen keyboard as iPadOS Safari reports it: the page's viewport stays, and the visual
// viewport loses the keyboard's height from below. It comes up while a box has the focus and goes
// when nothing that takes typing has it, a moment later, as Safari's does. Given to
// addInitScript with the keyboard's height { portrait, landscape } in CSS pixels; the page's
// window.keyboardHeight() tells how much of it is up.
export function iPadKeyboard(heights) {
  const viewport = new EventTarget();
  let keyboard = 0;
  const fields = {
    width: () => innerWidth,
    height: () => innerHeight - keyboard,
    offsetLeft: () => 0,
    offsetTop: () => 0,
    pageLeft: () => scrollX,
    pageTop: () => scrollY,
    scale: () => 1,
  };
  for (const [name, get] of Object.entries(fields)) Object.defineProperty(viewport, name, { get });
  Object.defineProperty(window, 'visualViewport', { value: viewport, configurable: true });
  const typing = () => document.activeElement?.tagName === 'INPUT';
  const follow = () =>
    setTimeout(() => {
      const height = typing() ? heights[innerWidth > innerHeight ? 'landscape' : 'portrait'] : 0;
      if (height !== keyboard) {
        keyboard = height;
        viewport.dispatchEvent(new Event('resize'));
      }
    }, 30);
  document.addEventListener('focusin', follow);
  document.addEventListener('focusout', follow);
  addEventListener('resize', follow);
  window.keyboardHeight = () => keyboard;
}
