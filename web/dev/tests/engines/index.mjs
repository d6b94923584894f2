// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The three engines behind the common page, and those of them a run asks for. Each has a name,
// launch({ forcedColours }) (a browser whose newPage({ width, height, ratio, touch }) gives a
// page), and says what its driver can stage beyond the common page: touch (a touch screen, and
// tap()), density (a pixel density other than 1), repeats (a held key's repeats), forcedColours
// (a browser whose pages all have the system's colours forced on them).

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
