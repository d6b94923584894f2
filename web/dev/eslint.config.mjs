// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// ESLint's recommended rules over every JavaScript file of web/, each with the globals of where
// it runs. Run from the top of the tree (tests/lint/eslint_test.sh, tests/lint/fix.sh):
//   web/dev/node_modules/.bin/eslint --config web/dev/eslint.config.mjs web
// The worker sw.js.in is a template: its placeholders (@FILES@) are read as names of the same
// length (_FILES_), so a finding's line and column are the template's own.

import js from '@eslint/js';
import globals from 'globals';

// The build's placeholders in a template of JavaScript, and the names they are read as.
const PLACEHOLDER = /@([A-Z_]+)@/g;
const templates = {
  meta: { name: 'sector-drill-templates' },
  processors: {
    js: {
      meta: { name: 'sector-drill-templates/js' },
      preprocess: (text) => [{ text: text.replace(PLACEHOLDER, '_$1_'), filename: 'template.js' }],
      postprocess: (messages) => messages.flat(),
      // A fix never touches a placeholder, and the lengths are the same: it applies as it is.
      supportsAutofix: true,
    },
  },
};

export default [
  { ignores: ['**/node_modules/'] },
  js.configs.recommended,
  {
    // The page's start-up watch, written into index.html: plain old JavaScript, so that a
    // browser too old for the drill still runs it and says so. It looks for what it uses of the
    // newer browsers' (Promise, service workers) before it uses it. A catch names its error in
    // that JavaScript, used or not.
    files: ['web/page/shell/boot.js'],
    languageOptions: {
      ecmaVersion: 5,
      sourceType: 'script',
      globals: { ...globals.browser, ...globals.es2021 },
    },
    rules: { 'no-unused-vars': ['error', { caughtErrors: 'none' }] },
  },
  {
    // Put before the module's own script by emscripten (--pre-js), which defines Module; in the
    // browsers the drill runs in.
    files: ['web/page/shell/pre.js'],
    languageOptions: {
      ecmaVersion: 2021,
      sourceType: 'script',
      globals: { ...globals.browser, Module: 'writable' },
    },
  },
  { files: ['web/page/shell/*.js.in'], processor: templates.processors.js },
  {
    // The service worker, in the browsers the drill runs in.
    files: ['web/page/shell/*.js.in/*.js'],
    languageOptions: {
      ecmaVersion: 2021,
      sourceType: 'script',
      globals: { ...globals.serviceworker, _FILES_: 'readonly', _FIXED_: 'readonly' },
    },
  },
  {
    // Run by node at build time.
    files: ['web/build/**/*.mjs'],
    languageOptions: { globals: globals.node },
  },
  {
    // The tests, benchmarks and tools, run by node; the functions they hand a page to evaluate
    // run in the browser.
    files: ['web/dev/**/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
