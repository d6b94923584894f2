// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// A WebSocket client, just enough for WebDriver BiDi on the loopback: text messages both ways,
// pings answered, the close handshake. Node 20 has WebSocket only behind a flag, and a package
// for it would be one more thing to pin for a hundred lines.

import { createHash, randomBytes } from 'node:crypto';
import { request } from 'node:http';

const GUID = '258EAFA5-E914-47DA-95CA-C5AB0DC85B11';
const TEXT = 0x1;
const CLOSE = 0x8;
const PING = 0x9;
const PONG = 0xa;

// Resolves with { send(text), close(), onmessage, onclose } once the handshake is done.
export function connect(url) {
  const key = randomBytes(16).toString('base64');
  return new Promise((resolve, reject) => {
    const req = request(url.replace(/^ws:/, 'http:'), {
      headers: {
        Connection: 'Upgrade',
        Upgrade: 'websocket',
        'Sec-WebSocket-Key': key,
        'Sec-WebSocket-Version': '13',
      },
    });
    req.on('error', reject);
    req.on('response', (response) => reject(new Error(`${url}: HTTP ${response.statusCode}, no upgrade`)));
    req.on('upgrade', (response, socket, head) => {
      const accept = createHash('sha1').update(key + GUID).digest('base64');
      if (response.headers['sec-websocket-accept'] !== accept) {
        socket.destroy();
        reject(new Error(`${url}: a wrong Sec-WebSocket-Accept`));
        return;
      }
      resolve(new Connection(socket, head));
    });
    req.end();
  });
}

class Connection {
  constructor(socket, head) {
    this.socket = socket;
    this.buffer = Buffer.alloc(0);
    this.fragments = [];
    this.onmessage = () => {};
    this.onclose = () => {};
    socket.setNoDelay(true);
    socket.on('data', (data) => this.receive(data));
    socket.on('close', () => this.onclose());
    socket.on('error', () => socket.destroy());
    if (head.length > 0) this.receive(head);
  }

  send(text) {
    this.frame(TEXT, Buffer.from(text, 'utf8'));
  }

  close() {
    if (this.socket.destroyed) return Promise.resolve();
    return new Promise((resolve) => {
      this.socket.once('close', resolve);
      this.frame(CLOSE, Buffer.alloc(0));
      this.socket.end();
      setTimeout(() => this.socket.destroy(), 1000).unref();
    });
  }

  // A client masks every frame it sends.
  frame(opcode, payload) {
    if (this.socket.destroyed) throw new Error('the WebSocket is closed');
    const length = payload.length;
    const header = length < 126 ? Buffer.alloc(2) : length < 65536 ? Buffer.alloc(4) : Buffer.alloc(10);
    header[0] = 0x80 | opcode;
    if (length < 126) {
      header[1] = 0x80 | length;
    } else if (length < 65536) {
      header[1] = 0x80 | 126;
      header.writeUInt16BE(length, 2);
    } else {
      header[1] = 0x80 | 127;
      header.writeBigUInt64BE(BigInt(length), 2);
    }
    const mask = randomBytes(4);
    const masked = Buffer.alloc(length);
    for (let i = 0; i < length; ++i) masked[i] = payload[i] ^ mask[i & 3];
    this.socket.write(Buffer.concat([header, mask, masked]));
  }

  receive(data) {
    this.buffer = Buffer.concat([this.buffer, data]);
    for (;;) {
      const b = this.buffer;
      if (b.length < 2) return;
      let length = b[1] & 0x7f;
      let offset = 2;
      if (length === 126) {
        if (b.length < 4) return;
        length = b.readUInt16BE(2);
        offset = 4;
      } else if (length === 127) {
        if (b.length < 10) return;
        length = Number(b.readBigUInt64BE(2));
        offset = 10;
      }
      const masked = (b[1] & 0x80) !== 0;
      const start = offset + (masked ? 4 : 0);
      if (b.length < start + length) return;
      const payload = Buffer.from(b.subarray(start, start + length));
      if (masked) for (let i = 0; i < length; ++i) payload[i] ^= b[offset + (i & 3)];
      this.buffer = b.subarray(start + length);
      this.message(b[0] & 0x80, b[0] & 0x0f, payload);
    }
  }

  message(fin, opcode, payload) {
    if (opcode === PING) return this.frame(PONG, payload);
    if (opcode === PONG) return undefined;
    if (opcode === CLOSE) return this.socket.end();
    this.fragments.push(payload);
    if (!fin) return undefined;
    const text = Buffer.concat(this.fragments).toString('utf8');
    this.fragments = [];
    return this.onmessage(text);
  }
}
