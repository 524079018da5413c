// Serves the built web game on 127.0.0.1 and prints its address:
//   node tools/web/serve.mjs [DIR] [--port N]
// What a good static host does: the right types, brotli (made by the build) or gzip for
// what they shrink (the program and its script), and an ETag and Last-Modified on every
// file, so a browser that holds a file asks whether it changed and gets a few hundred bytes
// back when it has not. Browsers are asked to check every time (no-cache), so a rebuilt game
// is seen at once.
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.pack': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.ico': 'image/x-icon',
};

// A file's body, its gzipped body where that saves something, and its validators; made again
// when the file changes.
const gCache = new Map();
function entry(file, stat) {
  const key = `${stat.size}-${stat.mtimeMs}`;
  const old = gCache.get(file);
  if (old && old.key === key) return old;
  const body = fs.readFileSync(file);
  const z = zlib.gzipSync(body, { level: 9 });
  // Brotli made by the build (tools/web/precompress.mjs), if it is of this file.
  let br = null;
  try {
    if (fs.statSync(file + '.br').mtimeMs >= stat.mtimeMs) br = fs.readFileSync(file + '.br');
  } catch { /* none */ }
  const e = {
    key, body, br, gzip: z.length < body.length * 0.95 ? z : null,
    etag: '"' + crypto.createHash('sha1').update(body).digest('base64url').slice(0, 20) + '"',
    modified: stat.mtime.toUTCString(),
  };
  gCache.set(file, e);
  return e;
}

// Whether the browser's copy is still the file (If-None-Match first, as HTTP says).
function fresh(req, e) {
  const tags = req.headers['if-none-match'];
  if (tags) return tags.split(',').some((t) => t.trim().replace(/^W\//, '') === e.etag);
  const since = Date.parse(req.headers['if-modified-since'] ?? '');
  return !Number.isNaN(since) && Math.floor(Date.parse(e.modified) / 1000) <= Math.floor(since / 1000);
}

// Serves `dir` on 127.0.0.1 (any free port unless one is given); resolves to the server. Its
// `bytesPerSecond`, when set, paces every answer like a slow line; a file named in its
// `held` set is answered only once `letGo()` is called (a test's stalled download).
export function serve(dir, port = 0) {
  const root = path.resolve(dir);
  const waiting = [];
  const server = http.createServer(function answer(req, res) {
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    const file = path.join(root, rel === '/' ? 'index.html' : rel);
    if (!file.startsWith(root + path.sep)) {  // nothing outside the site
      res.writeHead(403).end();
      return;
    }
    if (server.held.has(path.basename(file))) {
      waiting.push(() => answer(req, res));
      return;
    }
    fs.stat(file, (err, stat) => {
      if (err || !stat.isFile()) {
        res.writeHead(404).end('not found');
        return;
      }
      let e;
      try {
        e = entry(file, stat);
      } catch {
        res.writeHead(404).end('not found');
        return;
      }
      const head = {
        'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache', 'ETag': e.etag, 'Last-Modified': e.modified, 'Vary': 'Accept-Encoding',
      };
      if (fresh(req, e)) {
        res.writeHead(304, head).end();
        return;
      }
      const accepts = req.headers['accept-encoding'] ?? '';
      const coding = e.br && /\bbr\b/.test(accepts) ? 'br' : e.gzip && /\bgzip\b/.test(accepts) ? 'gzip' : null;
      const body = coding === 'br' ? e.br : coding === 'gzip' ? e.gzip : e.body;
      if (coding) head['Content-Encoding'] = coding;
      head['Content-Length'] = body.length;
      res.writeHead(200, head);
      if (req.method === 'HEAD') {
        res.end();
        return;
      }
      const rate = server.bytesPerSecond;
      if (!rate) {
        res.end(body);
        return;
      }
      const chunk = 64 * 1024;
      let at = 0;
      const more = () => {
        if (at >= body.length) {
          res.end();
          return;
        }
        res.write(body.subarray(at, at + chunk));
        at += chunk;
        setTimeout(more, (chunk * 1000) / rate);
      };
      more();
    });
  });
  server.held = new Set();
  server.letGo = () => {
    server.held.clear();
    for (const go of waiting.splice(0)) go();
  };
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const a = process.argv.slice(2);
  let dir = 'build/web/site', port = 8000;
  for (let i = 0; i < a.length; ++i) {
    if (a[i] === '--port') port = Number(a[++i]);
    else dir = a[i];
  }
  let server;
  try {
    server = await serve(dir, port);
  } catch (e) {
    if (e.code !== 'EADDRINUSE') throw e;
    server = await serve(dir, 0);  // that port is taken: any free one
  }
  console.log(`Kuis Gambar is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
