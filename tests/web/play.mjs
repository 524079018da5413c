// Plays the built web page in headless Chromium, as a player would: real mouse and touch
// events on the page, driven through the remote-debugging port.
//
//   node tests/web/play.mjs --site build/web/site --first-frame
//       prints the time from page load to the first frame
//   node tests/web/play.mjs --site build/web/site --script tests/web/FILE.txt [--shots DIR]
//       plays a script and exits 0 only when every line held
//
// Scripts use the scenario commands that make sense on a real page; the README lists them and
// the few of the page's own (reload, sleep, viewport, browser-flag, before-page, network,
// expect page|note|pixel|audio|tab|video). The mouse taps; touch is a finger. The game's own
// reader (scenario-json of the native build, --reader) splits the script and gives the
// commands' forms, so a line means here what it means to the game.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { serve } from '../../tools/web/serve.mjs';
import { Browser } from './cdp.mjs';

const kLayoutW = 720, kLayoutH = 1280;
const kKeys = { 8: ['Escape', 'Escape', 27], 46: ['Delete', 'Delete', 46] };

function args() {
  const a = process.argv.slice(2);
  const o = { site: 'build/web/site', shots: null, script: null, firstFrame: false, slowLine: false,
              reader: 'build/release/scenario-json' };
  for (let i = 0; i < a.length; ++i) {
    if (a[i] === '--site') o.site = a[++i];
    else if (a[i] === '--shots') o.shots = a[++i];
    else if (a[i] === '--script') o.script = a[++i];
    else if (a[i] === '--first-frame') o.firstFrame = true;
    else if (a[i] === '--slow-line') o.slowLine = true;
    else if (a[i] === '--reader') o.reader = a[++i];
    else throw new Error('unknown option ' + a[i]);
  }
  return o;
}

// The script's lines as the game reads them, and the forms of the game's commands by name.
function readScript(reader, script) {
  if (!fs.existsSync(reader)) throw new Error(`no ${reader}: cmake --build --preset release --target scenario-json`);
  let out;
  try {
    out = JSON.parse(execFileSync(reader, script ? [script] : [], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }));
  } catch (e) {
    throw new Error((e.stderr || e.message).trim());
  }
  return { lines: out.lines.map(({ number, text, args }) => ({ number, text, a: args })),
           forms: new Map(out.commands.map((c) => [c.name, c])) };
}

// The page plays touch on an object too.
const kPageForms = { touch: { usage: 'touch X1 Y1 [X2 Y2 ...] | touch obj_NAME [K]', min: 1 } };

// A game command's form, once its words fit it; nothing for the page's own commands.
function formOf(forms, a) {
  const name = a[0] === 'expect' && forms.has(`expect ${a[1]}`) ? `expect ${a[1]}` : a[0];
  const form = forms.has(name) ? { ...forms.get(name), ...kPageForms[name] } : null;
  const n = a.length - name.split(' ').length;
  if (form && (n < form.min || (form.max !== null && n > form.max))) throw new Error('usage: ' + form.usage);
  return form;
}

// An 8-bit, non-interlaced PNG (as Chromium writes them) to RGBA rows.
function decodePng(buf) {
  let at = 8, w = 0, h = 0, type = 0;
  const idat = [];
  while (at < buf.length) {
    const len = buf.readUInt32BE(at), kind = buf.toString('latin1', at + 4, at + 8);
    const data = buf.subarray(at + 8, at + 8 + len);
    if (kind === 'IHDR') {
      w = data.readUInt32BE(0);
      h = data.readUInt32BE(4);
      type = data[9];
      if (data[8] !== 8 || data[12] !== 0 || (type !== 2 && type !== 6))
        throw new Error('unexpected PNG form');
    } else if (kind === 'IDAT') {
      idat.push(data);
    }
    at += 12 + len;
  }
  const bpp = type === 6 ? 4 : 3, stride = w * bpp;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const out = Buffer.alloc(w * h * 4);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < h; ++y) {
    const f = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= bpp ? line[i - bpp] : 0, b = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
      let p = 0;
      if (f === 1) p = a;
      else if (f === 2) p = b;
      else if (f === 3) p = (a + b) >> 1;
      else if (f === 4) {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + p) & 0xff;
    }
    for (let x = 0; x < w; ++x) {
      out[(y * w + x) * 4] = line[x * bpp];
      out[(y * w + x) * 4 + 1] = line[x * bpp + 1];
      out[(y * w + x) * 4 + 2] = line[x * bpp + 2];
      out[(y * w + x) * 4 + 3] = bpp === 4 ? line[x * bpp + 3] : 255;
    }
    prev = line;
  }
  return { w, h, pixels: out };
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

class Page {
  constructor(browser, url) {
    this.b = browser;
    this.url = url;
    this.shot = null;
  }

  // Loads the page and waits for the game's first frame; returns the time it took.
  async load() {
    await this.b.navigate(this.url);
    return this.firstFrame();
  }

  async firstFrame() {
    const deadline = Date.now() + 60000;
    for (;;) {
      // The page may be loading again (a reload it asked for itself): then it is asked again.
      const state = await this.b.eval(`({ms: window.kgFirstFrameMs ?? null,
        cover: document.getElementById('status')?.textContent ?? '',
        failed: document.getElementById('cover')?.classList.contains('failed') ?? false})`)
        .catch(() => ({ ms: null, cover: 'loading', failed: false }));
      if (state.ms !== null) {
        await this.b.eval(`Module.ccall('kg_record_texts', null, ['number'], [1])`);
        return state.ms;
      }
      if (state.failed) throw new Error('the page says: ' + state.cover);
      if (Date.now() > deadline) throw new Error('no first frame within a minute: ' + state.cover);
      await sleep(50);
    }
  }

  frame() { return this.b.eval(`Module.ccall('kg_frame', 'number', [], [])`); }

  async waitFrames(n) {
    const until = (await this.frame()) + n;
    const deadline = Date.now() + 10000 + n * 100;
    while ((await this.frame()) < until) {
      // No frames after the end; none while the video card covers the game either, which
      // still reads the input of a few turns of the loop.
      if (await this.b.eval('window.kgGameEnded === true')) return;
      if (await this.probe('kg_video_showing', 'number') === 1) return sleep(100);
      if (Date.now() > deadline) throw new Error(`the game stopped running frames`);
      await sleep(8);
    }
  }

  // Layout coordinates to page coordinates, as the game letterboxes its layout.
  async toPage(x, y) {
    const r = await this.b.eval(`(() => { const r = document.getElementById('canvas').getBoundingClientRect();
      return {x: r.left, y: r.top, w: r.width, h: r.height}; })()`);
    const s = Math.min(r.w / kLayoutW, r.h / kLayoutH);
    const w = Math.round(kLayoutW * s), h = Math.round(kLayoutH * s);
    return { x: r.x + Math.floor((r.w - w) / 2) + x * w / kLayoutW,
             y: r.y + Math.floor((r.h - h) / 2) + y * h / kLayoutH };
  }

  async point(a, form) {
    if (a[1].startsWith('obj_')) {
      const k = a.length > 2 ? Number(a[2]) : 1;
      const at = await this.b.eval(
        `Module.ccall('kg_object_centre', 'string', ['string', 'number'], [${JSON.stringify(a[1])}, ${k - 1}])`);
      if (!at) {
        const n = await this.b.eval(`Module.ccall('kg_object_count', 'number', ['string'], [${JSON.stringify(a[1])}])`);
        throw new Error(`found ${n} live ${a[1]}`);
      }
      const [x, y] = at.split(' ').map(Number);
      return this.toPage(x, y);
    }
    if (a.length !== 3) throw new Error('usage: ' + form.usage);
    return this.toPage(Number(a[1]), Number(a[2]));
  }

  async mouse(type, p, clickCount = 1) {
    // A real mouse is over the point before it presses there, and SDL takes the press's
    // position from that move.
    if (type === 'mousePressed') await this.mouse('mouseMoved', p);
    return this.b.send('Input.dispatchMouseEvent',
                       { type, x: p.x, y: p.y, button: 'left', buttons: type === 'mouseReleased' ? 0 : 1, clickCount });
  }

  touch(type, points) {
    return this.b.send('Input.dispatchTouchEvent',
                       { type, touchPoints: points.map((p, id) => ({ x: p.x, y: p.y, id })) });
  }

  async key(type, code) {
    const [key, c, vk] = kKeys[code] ?? [String.fromCharCode(code).toLowerCase(),
      code >= 65 ? 'Key' + String.fromCharCode(code) : 'Digit' + String.fromCharCode(code), code];
    await this.b.send('Input.dispatchKeyEvent', { type, key, code: c, windowsVirtualKeyCode: vk });
    await this.waitFrames(1);
  }

  probe(name, type, args = []) {
    const types = args.map((v) => (typeof v === 'number' ? 'number' : 'string'));
    return this.b.eval(`Module.ccall(${JSON.stringify(name)}, ${JSON.stringify(type)}, ${JSON.stringify(types)}, ${JSON.stringify(args)})`);
  }

  texts() { return this.b.eval(`Module.ccall('kg_texts', 'string', [], [])`); }

  async savesStored() {
    const deadline = Date.now() + 10000;
    while (await this.b.eval('Module.savesPending()')) {
      if (Date.now() > deadline) throw new Error('the saves never reached IndexedDB');
      await sleep(20);
    }
  }
}

async function run(first, lines, forms, shotsDir) {
  const saves = [];
  const tabs = [first];
  let page = first;  // the tab the commands act on
  // page.started: the page loaded; page.gameUp: the game's first frame shown.
  const start = async () => {
    page.started = true;
    await page.load();
    if (saves.length === 0) return;
    // Written into the page's storage as a player's earlier play would have left them.
    for (const [file, section, key, value] of saves) {
      const why = await page.probe('kg_set_save', 'string', [file, section, key, value]);
      if (why) throw new Error(why);
    }
    await page.savesStored();
    await page.load();
  };

  for (const { number, text, a } of lines) {
    const cmd = a[0];
    try {
      const form = formOf(forms, a);
      if (form?.when === 'setup' && page.started) throw new Error(`${cmd} goes before the other commands`);
      if (cmd === 'set-save') {
        const value = Number(a[4]);
        if (a[4] === '' || !Number.isFinite(value)) throw new Error('usage: ' + form.usage);
        saves.push([...a.slice(1, 4), value]);
        continue;
      }
      if (cmd === 'browser-flag') {
        if (page.started) throw new Error('browser-flag goes before the other commands');
        continue;  // given to Chromium at its start
      }
      if (cmd === 'before-page') {
        // JavaScript run in the page before its own, to stand for another browser.
        if (page.started) throw new Error('before-page goes before the other commands');
        await page.b.send('Page.addScriptToEvaluateOnNewDocument', { source: a[1] });
        continue;
      }
      if (cmd === 'hold-back') {
        // The server keeps this file back (a download stalled on the way) until `let-go`.
        page.server.held.add(a[1]);
        continue;
      }
      if (cmd === 'let-go') {
        page.server.letGo();
        continue;
      }
      if (cmd === 'network') {
        // A slower line, bytes a second, to watch the page load.
        if (page.started) throw new Error('network goes before the other commands');
        page.server.bytesPerSecond = Number(a[1]);
        continue;
      }
      if (cmd === 'tab') {
        // Tab N of the browser (2 opens the page a second time); the commands act on it.
        const n = Number(a[1]);
        if (n < 1 || n > tabs.length + 1) throw new Error('usage: tab N, N up to one more than the tabs open');
        if (n === tabs.length + 1) {
          const tab = new Page(await page.b.openTab(), page.url);
          tab.server = page.server;
          tabs.push(tab);
          await tab.b.send('Page.bringToFront');
          tab.started = true;
          await tab.b.navigate(tab.url);
        }
        page = tabs[n - 1];
        await page.b.send('Page.bringToFront');
        continue;
      }
      if (cmd === 'expect' && a[1] === 'page') {
        // What the page itself says (its loading cover and messages), game or no game.
        if (!page.started) {
          page.started = true;
          await page.b.navigate(page.url);
        }
        const deadline = Date.now() + 15000;
        let said = '';
        while (!(said = await page.b.eval(`document.getElementById('status').textContent`)).includes(a[2])) {
          if (Date.now() > deadline) throw new Error('the page says: ' + said);
          await sleep(50);
        }
        continue;
      }
      // Shots, pauses and pixels are the page's, game or not yet; the rest waits for the game.
      const pageOnly = page.started && (cmd === 'shot' || cmd === 'sleep' || cmd === 'touch-page' ||
                                        cmd === 'offline' || cmd === 'new-build' ||
                                        (cmd === 'expect' && ['pixel', 'tab', 'installable', 'waiting', 'no-waiting'].includes(a[1])));
      if (!page.started) await start();
      else if (!page.gameUp && !pageOnly) await page.firstFrame();
      if (!pageOnly) page.gameUp = true;
      if (cmd === 'wait') {
        await page.waitFrames(Number(a[1]));
      } else if (cmd === 'tap') {
        const p = await page.point(a, form);
        await page.mouse('mousePressed', p);
        await page.waitFrames(1);
        await page.mouse('mouseReleased', p);
        await page.waitFrames(1);
      } else if (cmd === 'double-tap') {
        const p = await page.point(a, form);
        for (const clickCount of [1, 2]) {
          await page.mouse('mousePressed', p, clickCount);
          await page.waitFrames(1);
          await page.mouse('mouseReleased', p, clickCount);
          await page.waitFrames(1);
        }
      } else if (cmd === 'touch') {
        let points = [];
        if (a[1]?.startsWith('obj_')) points = [await page.point(a, form)];
        else if (a.length % 2 === 1)
          for (let i = 1; i < a.length; i += 2) points.push(await page.toPage(Number(a[i]), Number(a[i + 1])));
        else throw new Error('usage: ' + form.usage);
        await page.touch('touchStart', points);
        await page.waitFrames(1);
        await page.touch('touchEnd', []);
        await page.waitFrames(1);
      } else if (cmd === 'press') {
        page.held = await page.point(a, form);
        await page.mouse('mousePressed', page.held);
        await page.waitFrames(1);
      } else if (cmd === 'move') {
        page.held = await page.point(a, form);
        await page.mouse('mouseMoved', page.held);
        await page.waitFrames(1);
      } else if (cmd === 'release') {
        await page.mouse('mouseReleased', page.held);
        await page.waitFrames(1);
      } else if (cmd === 'key') {
        await page.key('keyDown', Number(a[1]));
        await page.key('keyUp', Number(a[1]));
      } else if (cmd === 'hold' || cmd === 'unhold') {
        await page.key(cmd === 'hold' ? 'keyDown' : 'keyUp', Number(a[1]));
      } else if (cmd === 'type') {
        for (const ch of a[1].toUpperCase()) {
          if (!/[A-Z0-9]/.test(ch)) continue;
          await page.key('keyDown', ch.charCodeAt(0));
          await page.key('keyUp', ch.charCodeAt(0));
        }
      } else if (cmd === 'viewport') {
        // The browser window resized (a phone turned, a desktop window).
        await page.b.send('Emulation.setDeviceMetricsOverride',
                          { width: Number(a[1]), height: Number(a[2]), deviceScaleFactor: 2, mobile: true });
        await page.waitFrames(2);
      } else if (cmd === 'sleep') {
        await sleep(Number(a[1]));
      } else if (cmd === 'reload') {
        await page.savesStored();
        await page.load();
      } else if (cmd === 'back') {
        // The browser's back button, or a phone's back gesture.
        const h = await page.b.send('Page.getNavigationHistory');
        if (h.currentIndex < 1) throw new Error('no page to go back to');
        await page.b.send('Page.navigateToHistoryEntry', { entryId: h.entries[h.currentIndex - 1].id });
        await page.waitFrames(2);
        const url = await page.b.eval('location.href');
        if (!url.startsWith(page.url)) throw new Error('the browser left the game for ' + url);
      } else if (cmd === 'touch-page') {
        // A finger on the page's own button with that text.
        const at = await page.b.eval(`(() => { const b = [...document.querySelectorAll('button')]
          .find((e) => e.textContent.includes(${JSON.stringify(a[1])}) && e.offsetParent);
          if (!b) return null; const r = b.getBoundingClientRect();
          return {x: r.left + r.width / 2, y: r.top + r.height / 2}; })()`);
        if (!at) throw new Error('no button says ' + a[1]);
        await page.touch('touchStart', [at]);
        await page.touch('touchEnd', []);
        page.gameUp = false;  // the page may start the game again
      } else if (cmd === 'new-build') {
        // The host now serves another build: another page and another service worker.
        const dir = page.server.site;
        const html = fs.readFileSync(path.join(dir, 'index.html'), 'utf8');
        fs.writeFileSync(path.join(dir, 'index.html'),
                         html.replace('<head>', '<head>\n<meta name="kg-test-build" content="2">'));
        const sw = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
        fs.writeFileSync(path.join(dir, 'sw.js'), sw.replace(/const kVersion = "([^"]*)"/, 'const kVersion = "$1-2"'));
      } else if (cmd === 'restart') {
        // The player leaves the game (its last page closes) and starts it again.
        await page.b.navigate('about:blank');
        await sleep(1500);
        await page.load();
      } else if (cmd === 'offline') {
        // The line gone: what the page still plays comes from its service worker.
        await page.b.send('Network.enable');
        await page.b.send('Network.emulateNetworkConditions',
                          { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
      } else if (cmd === 'shot') {
        const r = await page.b.send('Page.captureScreenshot', { format: 'png' });
        const png = Buffer.from(r.data, 'base64');
        page.shot = decodePng(png);
        if (shotsDir) {
          fs.mkdirSync(shotsDir, { recursive: true });
          fs.writeFileSync(path.join(shotsDir, path.basename(a[1])), png);
        }
      } else if (cmd === 'expect') {
        await expect(page, a, form);
      } else {
        throw new Error(`'${cmd}' is not played on the web page`);
      }
    } catch (e) {
      throw new Error(`line ${number}: ${text.trim()}\n  ${e.message}`);
    }
  }
}

async function expect(page, a, form) {
  const what = a[1];
  if (what === 'room') {
    const room = await page.b.eval(`Module.ccall('kg_screen', 'string', [], [])`);
    if (room !== a[2]) throw new Error('found room ' + room);
  } else if (what === 'text' || what === 'no-text') {
    const norm = (s) => s.replaceAll('#', ' ');
    const texts = (await page.texts()).split('\n').filter(Boolean);
    const found = texts.some((t) => norm(t).includes(norm(a[2])));
    if (found !== (what === 'text')) throw new Error('drawn: ' + texts.map((t) => `"${t}"`).join(' | '));
  } else if (what === 'sprite') {
    const n = await page.probe('kg_sprite_count', 'number', [a[2]]);
    if (n < 0) throw new Error('no sprite named ' + a[2]);
    if (a.length > 3 ? n !== Number(a[3]) : n === 0) throw new Error('found ' + n);
  } else if (what === 'sound' || what === 'no-sound') {
    const on = await page.probe('kg_sound_playing', 'number', [a[2]]);
    if (on < 0) throw new Error('no sound named ' + a[2]);
    if ((on === 1) !== (what === 'sound')) throw new Error(a[2] + (on ? ' is playing' : ' is not playing'));
  } else if (what === 'audio') {
    // The browser's own audio output, which it starts only after a touch or a key.
    const state = await page.b.eval(`Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'`);
    if (state !== a[2]) throw new Error('the audio is ' + state);
  } else if (what === 'video' || what === 'no-video') {
    const on = await page.probe('kg_video_showing', 'number');
    if ((on === 1) !== (what === 'video')) throw new Error(on ? 'the video card shows' : 'no video card');
  } else if (what === 'tab') {
    const deadline = Date.now() + 15000;  // a busy machine opens tabs slowly
    while (!page.b.tabs.some((t) => t.url.startsWith(a[2]))) {
      if (Date.now() > deadline)
        throw new Error('tabs opened: ' + (page.b.tabs.map((t) => t.url).join(', ') || 'none'));
      await sleep(20);
    }
  } else if (what === 'installable') {
    // Chromium's own check that the page installs as an app (manifest, icons, worker).
    await page.b.eval(`Promise.race([navigator.serviceWorker.ready,
      new Promise((_, no) => setTimeout(() => no(new Error('no service worker within 30 s')), 30000))]).then(() => true)`);
    const { installabilityErrors: errors } = await page.b.send('Page.getInstallabilityErrors');
    if (errors.length) throw new Error('not installable: ' + errors.map((e) => e.errorId).join(', '));
  } else if (what === 'offline-ready') {
    // The service worker holds this build: a reload plays with no line.
    const state = await page.b.eval(`Promise.race([navigator.serviceWorker.ready.then(async (reg) => {
      for (let i = 0; i < 600 && reg.active.state !== 'activated'; ++i) await new Promise((r) => setTimeout(r, 50));
      return reg.active.state; }), new Promise((ok) => setTimeout(() => ok('not registered'), 30000))])`);
    if (state !== 'activated') throw new Error('the service worker is ' + state);
  } else if (what === 'waiting' || what === 'no-waiting') {
    // The game waits for art still on its way, under the page's loading bar (or no longer).
    const deadline = Date.now() + 30000;
    const want = what === 'waiting';
    while ((await page.b.eval(`(() => { const c = document.getElementById('cover');
      return c.className === 'over' && c.style.display !== 'none'; })()`)) !== want) {
      if (Date.now() > deadline) throw new Error(want ? 'the game never waited' : 'the game still waits');
      await sleep(20);
    }
  } else if (what === 'packs') {
    // Every asset package has arrived, fetched in this order.
    const order = await page.b.eval(`(async () => { for (let i = 0; i < 1200 && !window.kgAllArrived; ++i)
      await new Promise((r) => setTimeout(r, 50)); return window.kgAllArrived ? window.kgPackOrder.join(' ') : 'still coming'; })()`);
    if (order !== a.slice(2).join(' ')) throw new Error('fetched: ' + order);
  } else if (what === 'build') {
    const n = await page.b.eval(`document.querySelector('meta[name=kg-test-build]')?.content ?? '1'`);
    if (n !== a[2]) throw new Error('the page is build ' + n);
  } else if (what === 'update-waiting') {
    // A new build has been fetched whole and waits for the next start.
    const state = await page.b.eval(`navigator.serviceWorker.getRegistration().then(async (reg) => {
      for (let i = 0; i < 600 && !(reg.waiting && reg.waiting.state === 'installed'); ++i) {
        if (i % 20 === 0) await reg.update().catch(() => {});
        await new Promise((r) => setTimeout(r, 50));
      }
      return reg.waiting ? reg.waiting.state : (reg.installing ? 'installing' : 'none'); })`);
    if (state !== 'installed') throw new Error('the new build is ' + state);
  } else if (what === 'persisted') {
    // The page asked for it (on the player's first touch) and was given it.
    const asked = await page.b.eval(`(async () => { for (let i = 0; i < 100 && window.kgPersisted === undefined; ++i)
      await new Promise((r) => setTimeout(r, 50)); return window.kgPersisted ?? 'never asked'; })()`);
    if (asked !== true) throw new Error('persistent storage: ' + asked);
    if (!(await page.b.eval('navigator.storage.persisted()'))) throw new Error('the storage is not persistent');
  } else if (what === 'note') {
    const note = await page.b.eval(`document.getElementById('note').textContent`);
    if (!note.includes(a[2])) throw new Error('the note says: ' + (note || 'nothing'));
  } else if (what === 'object') {
    const n = await page.b.eval(`Module.ccall('kg_object_count', 'number', ['string'], [${JSON.stringify(a[2])}])`);
    if (a.length > 3 ? n !== Number(a[3]) : n === 0) throw new Error('found ' + n);
  } else if (what === 'save') {
    const want = Number(a[5]);
    if (a[5] === '' || !Number.isFinite(want)) throw new Error(`usage: ${form.usage} (a number)`);
    await page.savesStored();
    const why = await page.probe('kg_check_save', 'string', [a[2], a[3], a[4], want]);
    if (why) throw new Error(why);
  } else if (what === 'pixel') {
    if (!page.shot) throw new Error('no shot taken yet');
    const p = await page.toPage(Number(a[2]), Number(a[3]));
    const dpr = await page.b.eval('window.devicePixelRatio');
    const x = Math.round(p.x * dpr), y = Math.round(p.y * dpr);
    const { w, pixels } = page.shot;
    const got = [0, 1, 2].map((i) => pixels[(y * w + x) * 4 + i]);
    const want = a.slice(4, 7).map(Number), tol = a.length > 7 ? Number(a[7]) : 24;
    if (got.some((v, i) => Math.abs(v - want[i]) > tol))
      throw new Error(`found ${got.join(' ')} at page pixel ${x},${y}`);
  } else {
    throw new Error(`unknown expectation '${what}'`);
  }
}

// From a cold cache on a slow phone line (1.5 Mbit/s, 150 ms latency): the time until the
// menu is playable (its screen up, nothing waited for), and the bytes that took.
async function slowLine(page) {
  const b = page.b;
  // By request: its address, the bytes the page got (plain) and those that came over the line.
  const urls = new Map(), plain = new Map(), sent = new Map();
  b.listeners.push((msg) => {
    const id = msg.params?.requestId;
    if (msg.method === 'Network.requestWillBeSent') urls.set(id, msg.params.request.url);
    if (msg.method === 'Network.dataReceived') plain.set(id, (plain.get(id) ?? 0) + msg.params.dataLength);
    if (msg.method === 'Network.loadingFinished') sent.set(id, msg.params.encodedDataLength);
  });
  await b.send('Network.enable');
  await b.send('Network.emulateNetworkConditions',
               { offline: false, latency: 150, downloadThroughput: 1.5e6 / 8, uploadThroughput: 0.75e6 / 8 });
  // Until the menu is playable (its screen up, nothing waited for): the time since navigation.
  const menu = async () => {
    const deadline = Date.now() + 120000;
    for (;;) {
      const s = await b.eval(`(() => { try { return {ms: performance.now(), first: window.kgFirstFrameMs ?? null,
        room: window.kgFirstFrameMs ? Module.ccall('kg_screen', 'string', [], []) : '',
        cover: document.getElementById('cover').style.display !== 'none'}; } catch (e) { return {ms: 0}; } })()`)
        .catch(() => ({ ms: 0 }));
      if (s.room === 'rm_menu' && !s.cover) return s;
      if (Date.now() > deadline) throw new Error('no playable menu within two minutes on the slow line');
      await sleep(100);
    }
  };
  await b.send('Page.navigate', { url: page.url });
  const s = await menu();
  // What had arrived when the menu could be played; the rest streams on behind.
  const needed = new Set();
  let got = 0, over = 0;
  for (const [id, n] of sent) got += plain.get(id) ?? 0, over += n, needed.add(urls.get(id));
  const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
  console.log(`  menu playable after ${(s.ms / 1000).toFixed(1)} s (target ≤ 15 s) on a 1.5 Mbit/s line with ` +
              `150 ms latency, cold cache; first frame (the splash) after ${(s.first / 1000).toFixed(1)} s`);
  // The same files gzipped, for a host that has no brotli.
  let gzipped = 0;
  for (const url of needed) {
    const rel = decodeURIComponent(new URL(url).pathname).replace(/^\//, '') || 'index.html';
    const body = fs.readFileSync(path.join(page.server.site, rel));
    const z = zlib.gzipSync(body, { level: 9 }).length;
    gzipped += z < body.length * 0.95 ? z : body.length;
  }
  console.log(`  first load: ${mb(got)} (${got} bytes) in ${sent.size} files; ${mb(over)} over the line with ` +
              `brotli (${over} bytes, headers included), ${mb(gzipped)} gzipped (${gzipped} bytes)`);
  // The same files again, from the browser's cache: each only asked whether it changed.
  sent.clear();
  await b.send('Page.navigate', { url: page.url });
  const again = await menu();
  let asked = 0, files = 0;
  for (const [id, n] of sent) if (needed.has(urls.get(id))) asked += n, ++files;
  console.log(`  a reload: menu playable after ${(again.ms / 1000).toFixed(1)} s; those files cost ` +
              `${asked} bytes over the line (${files} files revalidated)`);
  return 0;
}

async function main() {
  const o = args();
  if (!fs.existsSync(path.join(o.site, 'index.html'))) throw new Error(`no built site in ${o.site}`);
  const { lines, forms } = readScript(o.reader, o.script);
  // A script that serves a new build mid-way gets a copy of the site to change.
  let site = o.site;
  if (lines.some((l) => l.a[0] === 'new-build')) {
    site = fs.mkdtempSync(path.join(os.tmpdir(), 'kuis-gambar-site-'));
    fs.cpSync(o.site, site, { recursive: true });
  }
  const server = await serve(site);
  server.site = site;
  const url = `http://127.0.0.1:${server.address().port}/`;
  const flags = lines.filter((l) => l.a[0] === 'browser-flag').map((l) => l.a[1]);
  const browser = await Browser.launch({ extraArgs: flags });
  try {
    const page = new Page(browser, url);
    page.server = server;
    // What an installed app is given; the page asks for it on the player's first touch.
    await browser.send('Browser.grantPermissions', { origin: url.replace(/\/$/, ''), permissions: ['durableStorage'] });
    if (o.slowLine) return await slowLine(page);
    if (o.firstFrame) {
      const ms = await page.load();
      console.log(`  page load to first frame: ${Math.round(ms)} ms (headless Chromium, software WebGL)`);
      return 0;
    }
    try {
      await run(page, lines, forms, o.shots);
    } catch (e) {
      console.error(`${o.script}: ${e.message}`);
      if (browser.console.length) console.error('page console:\n  ' + browser.console.slice(-20).join('\n  '));
      return 1;
    }
    console.log(`${o.script}: every line held in the browser`);
    return 0;
  } finally {
    await browser.close();
    server.close();
    if (site !== o.site) fs.rmSync(site, { recursive: true, force: true });
  }
}

// Exits once what was printed has gone out.
const leave = (code) => process.stdout.write('', () => process.stderr.write('', () => process.exit(code)));
main().then(leave, (e) => {
  console.error('play.mjs: ' + e.message);
  leave(2);
});
