// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Lighthouse's mobile profile, as the benchmarks and the fetch-order test put a Chromium page
// under it through the DevTools protocol: a 4x slower CPU, a 150 ms round trip, 1.6 Mbit/s down
// and 750 kbit/s up.

export const MOBILE = {
  name: 'under the mobile profile (4x CPU, 150 ms, 1.6 Mbit/s)',
  network: {
    offline: false,
    latency: 150,
    downloadThroughput: 1.6e6 / 8,
    uploadThroughput: 750e3 / 8,
  },
  cpu: 4,
};

// Puts a Playwright page of Chromium under the profile, its network and, unless told otherwise,
// its CPU, before it navigates.
export async function throttle(page, { cpu = true } = {}) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', MOBILE.network);
  if (cpu) await cdp.send('Emulation.setCPUThrottlingRate', { rate: MOBILE.cpu });
  return cdp;
}
