// Writes FILE.br beside each file of the site that brotli shrinks by more than 5 %, at the
// strongest setting (too slow to do for every answer; a host serves these as they stand, as
// nginx's brotli_static does):  node tools/web/precompress.mjs SITE
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const dir = process.argv[2];
for (const name of fs.readdirSync(dir)) {
  const file = path.join(dir, name);
  if (name.endsWith('.br') || !fs.statSync(file).isFile()) continue;
  const body = fs.readFileSync(file);
  const br = zlib.brotliCompressSync(body, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length },
  });
  if (br.length < body.length * 0.95) fs.writeFileSync(file + '.br', br);
}
