// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// A school's link in front of a web server, for the class benchmark: a TCP relay on 127.0.0.1
// whose every connection shares one token bucket for what the server sends (say 20 Mbit/s), the
// connections served in turn a packet at a time as a router's queue shares a link among them,
// and a latency on each way (half the round trip), with a round trip for each connection's
// handshake before its first request. What the browser sends is delayed, not limited: requests
// are small.
//
//   node web/dev/tools/link.mjs TARGET_PORT [PORT] [--rate MBIT_PER_S] [--latency MS]
//
// Run so, in a process of its own whose timers nothing else delays, it prints the bytes the
// server has sent through it so far for each line it reads. The benchmark starts it with
// startLink().

import { spawn } from 'node:child_process';
import { createServer, connect } from 'node:net';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

const PACKET = 1460;
// What a connection reads ahead of what the link has let through, before the server is paused.
const AHEAD = 64 * 1024;

export async function link(targetPort, { rate = 20e6, latency = 50, port = 0 } = {}) {
  const bytesPerMs = rate / 8 / 1000;
  const oneWay = latency / 2;
  const connections = new Set();
  // What has crossed the link and is still on its way, by the time it is due: [time, deliver].
  const inFlight = [];
  let sent = 0;
  let turn = 0;
  let tokens = 0;
  let last = performance.now();

  function carry(at, deliver) {
    let i = inFlight.length;
    while (i > 0 && inFlight[i - 1][0] > at) --i;
    inFlight.splice(i, 0, [at, deliver]);
  }

  // Each millisecond or so: the bucket fills, the waiting connections take a packet each in turn
  // while it holds enough, and what is due arrives.
  function tick() {
    const now = performance.now();
    // At most a few packets' worth saved up while the link was idle, as a router's buffer holds.
    tokens = Math.min(tokens + (now - last) * bytesPerMs, 8 * PACKET);
    last = now;
    const waiting = [...connections].filter((c) => c.queue.length > 0);
    while (tokens > 0 && waiting.length > 0) {
      turn = (turn + 1) % waiting.length;
      const c = waiting[turn];
      const chunk = c.queue[0];
      const packet = chunk.subarray(0, PACKET);
      if (packet.length === chunk.length) c.queue.shift();
      else c.queue[0] = chunk.subarray(PACKET);
      c.queued -= packet.length;
      tokens -= packet.length;
      sent += packet.length;
      carry(now + oneWay, () => c.client.write(packet));
      if (c.queue.length === 0) {
        waiting.splice(turn, 1);
        turn -= 1;
        if (c.upstreamEnded) carry(now + oneWay, () => c.client.end());
      }
      if (c.queued < AHEAD && c.upstream.isPaused()) c.upstream.resume();
    }
    while (inFlight.length > 0 && inFlight[0][0] <= now) inFlight.shift()[1]();
  }
  const timer = setInterval(tick, 1);

  const server = createServer((client) => {
    const opened = performance.now();
    const upstream = connect(targetPort, '127.0.0.1');
    const c = { client, upstream, queue: [], queued: 0, upstreamEnded: false };
    connections.add(c);
    // The handshake's round trip, then the way there.
    const due = () => Math.max(performance.now(), opened + latency) + oneWay;
    client.on('data', (data) => carry(due(), () => upstream.write(data)));
    client.on('end', () => carry(due(), () => upstream.end()));
    upstream.on('data', (data) => {
      c.queue.push(data);
      c.queued += data.length;
      if (c.queued >= AHEAD) upstream.pause();
    });
    upstream.on('end', () => {
      c.upstreamEnded = true;
      if (c.queue.length === 0) carry(performance.now() + oneWay, () => client.end());
    });
    const gone = () => {
      connections.delete(c);
      client.destroy();
      upstream.destroy();
    };
    client.on('close', gone);
    upstream.on('close', () => {
      if (c.queue.length === 0) gone();
    });
    client.on('error', gone);
    upstream.on('error', gone);
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    // The bytes the server has sent through the link so far.
    get sent() {
      return sent;
    },
    async close() {
      clearInterval(timer);
      for (const c of connections) {
        c.client.destroy();
        c.upstream.destroy();
      }
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// The link in a process of its own, in front of the server on `targetPort`: its address, the bytes
// sent through it so far, and its end.
export async function startLink(targetPort, { rate = 20e6, latency = 50 } = {}) {
  const child = spawn(
    process.execPath,
    [
      fileURLToPath(import.meta.url),
      String(targetPort),
      '0',
      '--rate',
      String(rate / 1e6),
      '--latency',
      String(latency),
    ],
    { stdio: ['pipe', 'pipe', 'inherit'] }
  );
  const lines = createInterface({ input: child.stdout });
  const next = () => new Promise((resolve) => lines.once('line', resolve));
  const url = (await next()).match(/ on (\S+)/)[1];
  return {
    url,
    async sent() {
      const answer = next();
      child.stdin.write('\n');
      return Number(await answer);
    },
    async close() {
      const ended = new Promise((resolve) => child.once('exit', resolve));
      child.kill();
      await ended;
    },
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 ? Number(args.splice(at, 2)[1]) : fallback;
  };
  const rate = option('--rate', 20) * 1e6;
  const latency = option('--latency', 50);
  const [target, port = '8081'] = args;
  if (!(Number(target) > 0)) {
    console.error('usage: link.mjs TARGET_PORT [PORT] [--rate MBIT_PER_S] [--latency MS]');
    process.exit(2);
  }
  const relay = await link(Number(target), { rate, latency, port: Number(port) });
  console.log(
    `A link of ${rate / 1e6} Mbit/s and ${latency} ms to 127.0.0.1:${target} on ${relay.url}`
  );
  createInterface({ input: process.stdin }).on('line', () => console.log(relay.sent));
}
