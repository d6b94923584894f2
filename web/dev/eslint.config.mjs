// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// ESLint's recommended rules over every JavaScript file of the tree, each with the globals and
// the language of where it runs. Run from the top of the tree, as
// tests/lint/eslint_test.sh (the lint label) and tests/lint/fix.sh do:
//   web/dev/node_modules/.bin/eslint --config web/dev/eslint.config.mjs web
// The worker sw.js.in is a template: its placeholders (@FILES@) are read as names of the same
// length (_FILES_), given as globals at its end, so a finding's line and column are the
// template's own.

import js from '@eslint/js';
import globals from 'globals';

// The build's placeholders in a template of JavaScript (make_site.mjs fills them in).
const PLACEHOLDER = /@([A-Z_]+)@/g;

// The template as a script, and the placeholders that stand for values (not inside a string's
// quotes) as its globals, at its end.
function readAsScript(text) {
  const values = [...text.matchAll(/(['"`]?)@([A-Z_]+)@/g)].filter(([, quote]) => !quote);
  const names = new Set(values.map(([, , name]) => `_${name}_`));
  const globals = names.size ? `\n/* global ${[...names].join(', ')} */\n` : '';
  return text.replace(PLACEHOLDER, '_$1_') + globals;
}

const templates = {
  meta: { name: 'sector-drill-templates' },
  processors: {
    js: {
      meta: { name: 'sector-drill-templates/js' },
      preprocess: (text) => [{ text: readAsScript(text), filename: 'template.js' }],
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
  { files: ['**/*.js.in'], processor: templates.processors.js },
  {
    // The service worker, in the browsers the drill runs in.
    files: ['web/page/shell/sw.js.in/*.js'],
    languageOptions: { ecmaVersion: 2021, sourceType: 'script', globals: globals.serviceworker },
  },
  {
    // Run by node: at build time (web/build), and the tests and tools wherever they are.
    files: ['**/*.mjs', '**/*.cjs'],
    languageOptions: { globals: globals.node },
  },
  {
    // The tests, benchmarks and tools, run by node; the functions they hand a page to evaluate
    // run in the browser.
    files: ['web/dev/**/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
