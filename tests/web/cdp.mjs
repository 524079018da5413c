// A small Chrome DevTools Protocol client: starts headless Chromium with its remote-debugging
// port and speaks to a page over a WebSocket of our own (node has none built in on every
// version we meet). Node's standard library only.
import { spawn } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

// A client WebSocket: text messages in and out, pings answered. Enough for DevTools.
class Socket {
  constructor(url) {
    this.url = new URL(url);
    this.onmessage = () => {};
    this.onclose = () => {};
    this.buffer = Buffer.alloc(0);
    this.parts = [];
  }

  open() {
    return new Promise((resolve, reject) => {
      const key = crypto.randomBytes(16).toString('base64');
      const sock = net.connect(Number(this.url.port), this.url.hostname);
      this.sock = sock;
      let upgraded = false;
      sock.once('error', reject);
      sock.on('close', () => this.onclose());
      sock.on('connect', () => {
        sock.write(`GET ${this.url.pathname} HTTP/1.1\r\nHost: ${this.url.host}\r\n` +
                   'Upgrade: websocket\r\nConnection: Upgrade\r\n' +
                   `Sec-WebSocket-Key: ${key}\r\nSec-WebSocket-Version: 13\r\n\r\n`);
      });
      sock.on('data', (chunk) => {
        this.buffer = Buffer.concat([this.buffer, chunk]);
        if (!upgraded) {
          const end = this.buffer.indexOf('\r\n\r\n');
          if (end < 0) return;
          const head = this.buffer.subarray(0, end).toString();
          const accept = crypto.createHash('sha1')
            .update(key + '258EAFA5-E914-47DA-95CA-C5AB0DC85B11').digest('base64');
          if (!/^HTTP\/1\.1 101/.test(head) || !head.includes(accept)) {
            reject(new Error('no WebSocket upgrade: ' + head.split('\r\n')[0]));
            sock.destroy();
            return;
          }
          upgraded = true;
          this.buffer = this.buffer.subarray(end + 4);
          resolve();
        }
        this.read();
      });
    });
  }

  read() {
    for (;;) {
      const b = this.buffer;
      if (b.length < 2) return;
      const fin = b[0] & 0x80, op = b[0] & 0x0f;
      let len = b[1] & 0x7f, at = 2;
      if (len === 126) {
        if (b.length < 4) return;
        len = b.readUInt16BE(2);
        at = 4;
      } else if (len === 127) {
        if (b.length < 10) return;
        len = Number(b.readBigUInt64BE(2));
        at = 10;
      }
      if (b.length < at + len) return;
      const payload = b.subarray(at, at + len);
      this.buffer = b.subarray(at + len);
      if (op === 0x9) this.frame(0xa, payload);  // ping: pong
      else if (op === 0x8) this.sock.end();
      else if (op === 0x1 || op === 0x0) {
        this.parts.push(Buffer.from(payload));
        if (fin) {
          const text = Buffer.concat(this.parts).toString('utf8');
          this.parts = [];
          this.onmessage(text);
        }
      }
    }
  }

  frame(op, payload) {
    const mask = crypto.randomBytes(4);
    const n = payload.length;
    const head = n < 126 ? Buffer.from([0x80 | op, 0x80 | n])
      : n < 65536 ? Buffer.from([0x80 | op, 0x80 | 126, n >> 8, n & 0xff])
      : Buffer.concat([Buffer.from([0x80 | op, 0x80 | 127]),
                       (() => { const l = Buffer.alloc(8); l.writeBigUInt64BE(BigInt(n)); return l; })()]);
    const body = Buffer.from(payload);
    for (let i = 0; i < n; ++i) body[i] ^= mask[i & 3];
    this.sock.write(Buffer.concat([head, mask, body]));
  }

  send(text) { this.frame(0x1, Buffer.from(text, 'utf8')); }
  close() { this.sock.destroy(); }
}

// One page of a headless Chromium.
export class Browser {
  static async launch({ width = 360, height = 640, scale = 2, extraArgs = [] } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kuis-gambar-chromium-'));
    const args = [
      '--headless=new', '--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
      '--no-first-run', '--no-default-browser-check', '--disable-extensions',
      '--disable-background-networking', '--mute-audio',
      `--window-size=${width},${height}`, `--user-data-dir=${profile}`,
      '--remote-debugging-address=127.0.0.1', '--remote-debugging-port=0', ...extraArgs,
      'about:blank',
    ];
    const proc = spawn('chromium', args, { stdio: ['ignore', 'ignore', 'pipe'] });
    const port = await new Promise((resolve, reject) => {
      let err = '';
      const timer = setTimeout(() => reject(new Error('Chromium did not start:\n' + err)), 30000);
      proc.stderr.on('data', (d) => {
        err += d;
        const m = /DevTools listening on ws:\/\/127\.0\.0\.1:(\d+)\//.exec(err);
        if (m) {
          clearTimeout(timer);
          resolve(Number(m[1]));
        }
      });
      proc.once('exit', (code) => reject(new Error(`Chromium ended (${code}):\n${err}`)));
    });
    const list = await new Promise((resolve, reject) => {
      http.get(`http://127.0.0.1:${port}/json/list`, (res) => {
        let body = '';
        res.on('data', (d) => (body += d));
        res.on('end', () => resolve(JSON.parse(body)));
      }).on('error', reject);
    });
    const page = list.find((t) => t.type === 'page');
    const b = await Browser.attach(proc, profile, port, page, { width, height, scale });
    // Pages the game opens (outside links) are noted by their address.
    await b.send('Target.setDiscoverTargets', { discover: true });
    return b;
  }

  // Speaks to one page (a tab) of the browser as a phone would show it.
  static async attach(proc, profile, port, page, { width, height, scale }) {
    const socket = new Socket(page.webSocketDebuggerUrl ??
                              `ws://127.0.0.1:${port}/devtools/page/${page.id}`);
    await socket.open();
    const b = new Browser(proc, profile, socket);
    b.pageId = page.id;
    b.port = port;
    b.screen = { width, height, scale };
    await b.send('Page.enable');
    await b.send('Runtime.enable');
    // A phone: its screen size and pixel density, touch events on.
    await b.send('Emulation.setDeviceMetricsOverride',
                 { width, height, deviceScaleFactor: scale, mobile: true });
    await b.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    return b;
  }

  // A second tab of the same browser, as a player opens the page again.
  async openTab() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const tab = await Browser.attach(this.proc, this.profile, this.port, { id: targetId }, this.screen);
    tab.owned = false;  // closed with the browser
    this.ownTabs = [...(this.ownTabs ?? []), targetId];
    return tab;
  }

  constructor(proc, profile, socket) {
    this.proc = proc;
    this.profile = profile;
    this.socket = socket;
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.console = [];
    this.tabs = [];  // addresses of the other pages opened
    socket.onmessage = (text) => {
      const msg = JSON.parse(text);
      if (msg.id && this.waiting.has(msg.id)) {
        const { resolve, reject } = this.waiting.get(msg.id);
        this.waiting.delete(msg.id);
        if (msg.error) reject(new Error(msg.error.message));
        else resolve(msg.result);
      } else if (msg.method) {
        if (msg.method === 'Runtime.consoleAPICalled')
          this.console.push(msg.params.args.map((a) => a.value ?? a.description).join(' '));
        if (msg.method === 'Runtime.exceptionThrown')
          this.console.push('exception: ' + msg.params.exceptionDetails.exception?.description);
        const info = msg.params.targetInfo;
        if ((msg.method === 'Target.targetCreated' || msg.method === 'Target.targetInfoChanged') &&
            info.type === 'page' && info.targetId !== this.pageId && !(this.ownTabs ?? []).includes(info.targetId)) {
          this.tabs.push({ id: info.targetId, url: info.url });
          // A player would come back to the game's tab; a hidden tab gets no frames.
          if (msg.method === 'Target.targetCreated') this.send('Page.bringToFront').catch(() => {});
        }
        for (const l of this.listeners) l(msg);
      }
    };
  }

  send(method, params = {}) {
    const id = this.next++;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject });
      this.socket.send(JSON.stringify({ id, method, params }));
    });
  }

  // The value of a JavaScript expression in the page (awaited when it is a promise).
  async eval(expression) {
    const r = await this.send('Runtime.evaluate',
                              { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails)
      throw new Error(`${expression}: ${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text}`);
    return r.result.value;
  }

  async navigate(url) {
    const loaded = new Promise((resolve) => {
      const l = (msg) => {
        if (msg.method === 'Page.loadEventFired') {
          this.listeners = this.listeners.filter((x) => x !== l);
          resolve();
        }
      };
      this.listeners.push(l);
    });
    await this.send('Page.navigate', { url });
    await loaded;
  }

  async close() {
    if (this.owned === false) {
      this.socket.close();
      return;
    }
    try { await this.send('Browser.close'); } catch { /* already going */ }
    this.socket.close();
    await new Promise((resolve) => {
      if (this.proc.exitCode !== null) resolve();
      else this.proc.once('exit', resolve);
      setTimeout(() => { this.proc.kill('SIGKILL'); resolve(); }, 5000);
    });
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}
