// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Times, in headless Chromium, a right answer's turn: the click on 判定 until the handler has
// judged and set the next question (figure drawn, boxes filled, screen reader told); the
// browser then shows it in its next frame. Prints the median and the 90th percentile over RUNS
// turns (99 at most, one run), in milliseconds; the browser rounds its clock to 0.1 ms.
//
//   node web/dev/bench/turnaround.mjs TEST_SITE [RUNS]

import { launch } from '../tests/browser.mjs';
import { serve } from '../tools/serve.mjs';

const [site, runs = '200'] = process.argv.slice(2);
if (!site) {
  console.error('usage: turnaround.mjs TEST_SITE [RUNS]');
  process.exit(2);
}

const server = await serve(site);
const browser = await launch();
const page = await browser.newPage({ viewport: { width: 415, height: 468 } });
// Every question 150° from 40°, the denominator given: 5 is always right.
await page.goto(`${server.url}#draws=0.2,0.118,0.83`);
await page.waitForSelector('#Command1');
await page.click('#Command1');
const times = await page.evaluate(
  async (runs) => {
    const handled = [];
    for (let i = 0; i < runs; ++i) {
      if (document.getElementById('Label2').textContent === '第100問') break;
      document.getElementById('Text2').value = '5';
      const start = performance.now();
      document.getElementById('Command2').click();
      handled.push(performance.now() - start);
      await new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
    }
    return handled;
  },
  Math.min(Number(runs), 99)
);

const at = (values, q) => [...values].sort((a, b) => a - b)[Math.floor(q * (values.length - 1))];
console.log(
  `a right answer judged and the next question set, headless Chromium, ${times.length} turns: ` +
    `median ${at(times, 0.5).toFixed(1)} ms, p90 ${at(times, 0.9).toFixed(1)} ms`
);
await browser.close();
await server.close();
