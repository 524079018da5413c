// Serves the built web game on 127.0.0.1 and prints its address:
//   node tools/web/serve.mjs [DIR] [--port N]
// Any static web host does the same; this one only adds the right type for .wasm and asks
// browsers not to keep stale copies while the game is being rebuilt.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
};

// Serves `dir` on 127.0.0.1 (any free port unless one is given); resolves to the server. Its
// `bytesPerSecond`, when set, paces every answer like a slow line.
export function serve(dir, port = 0) {
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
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
    fs.readFile(file, (err, body) => {
      if (err) {
        res.writeHead(404).end('not found');
        return;
      }
      res.writeHead(200, {
        'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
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
