// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The three engines behind the common page, and those of them a run asks for.

import { chromium } from './chromium.mjs';
import { firefox } from './firefox.mjs';
import { webkit } from './webkit.mjs';

// Those of the engines that SECTOR_DRILL_ENGINES names (say webkit,firefox), else all: ctest
// runs each engine as a test of its own.
export function pick(...engines) {
  const wanted = process.env.SECTOR_DRILL_ENGINES?.toLowerCase().split(',');
  return engines.filter((engine) => !wanted || wanted.includes(engine.name.toLowerCase()));
}

export const ENGINES = pick(chromium, webkit, firefox);
