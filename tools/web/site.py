#!/usr/bin/env python3
"""Puts the linked web game together as a site a static host serves:

  site.py --build build/web --assets build/release/assets --page platform/sdl/web \\
          --art assets/sprites/shell --packages tools/web/packages.json --out SITE

- the baked assets in a few packages (tools/web/packages.json), streamed by the page in the
  order a player meets them;
- the icons, drawn from the game's own art (its background and title), the web app manifest,
  a favicon and the icon iOS puts on a home screen;
- the service worker that keeps this build's files for offline play, named by a version made
  of their contents, so a new build is a new cache taken whole;
- index.html with what the page needs to know of all this (files, sizes, packages).
"""
import argparse
import base64
import fnmatch
import gzip
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

# Colours of the art: the splash's warm sky behind the icon, the bottom bar's dark brown.
BACKGROUND = '#fcddae'
THEME = '#5a2a12'


def fail(text):
    sys.exit('site.py: ' + text)


def transfer_size(data):
    """Bytes on the wire: gzipped where that saves something (as tools/web/serve.mjs sends)."""
    z = len(gzip.compress(data, 9))
    return z if z < len(data) * 0.95 else len(data)


def pack_assets(assets, table, out):
    files = []
    for root, _, names in os.walk(assets):
        for n in names:
            files.append(os.path.relpath(os.path.join(root, n), assets))
    files.sort()
    left = set(files)
    packs = []
    for p in table['packages']:
        chosen = []
        for pattern in p['files']:
            for f in sorted(left):
                if fnmatch.fnmatchcase(os.path.splitext(f)[0], pattern) or fnmatch.fnmatchcase(f, pattern):
                    chosen.append(f)
                    left.discard(f)
        if not chosen:
            fail(f"package '{p['name']}' names no file of {assets}")
        blob = bytearray()
        index = []
        for f in chosen:
            with open(os.path.join(assets, f), 'rb') as fh:
                data = fh.read()
            index.append([f, len(blob), len(data)])
            blob += data
        name = f"assets-{p['name']}.pack"
        with open(os.path.join(out, name), 'wb') as fh:
            fh.write(blob)
        packs.append({'name': p['name'], 'url': name, 'bytes': len(blob),
                      'weight': transfer_size(bytes(blob)), 'files': index})
    if left:
        fail('no package takes ' + ', '.join(sorted(left)))
    return packs


def icon_svg(art, size, title_share, round_corners):
    """The title on the background's sky, as an SVG of PNGs (rsvg-convert draws it)."""
    def data_uri(stem, w, h):
        return 'data:image/png;base64,' + base64.b64encode(art_png(art, stem, w, h)).decode()
    # The title is 560x220; the background 720x1280, whose top square holds its glow.
    tw = size * title_share
    th = tw * 220 / 560
    clip = f'<clipPath id="c"><rect width="{size}" height="{size}" rx="{size * 0.18}"/></clipPath>' \
        if round_corners else ''
    return f'''<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
  width="{size}" height="{size}" viewBox="0 0 {size} {size}"><defs>{clip}</defs>
<g{' clip-path="url(#c)"' if round_corners else ''}>
<rect width="{size}" height="{size}" fill="{BACKGROUND}"/>
<image x="0" y="{-size * 0.08}" width="{size}" height="{size * 1280 / 720}" preserveAspectRatio="none"
  xlink:href="{data_uri('spr_background', 720, 1280)}"/>
<image x="{(size - tw) / 2}" y="{(size - th) / 2}" width="{tw}" height="{th}" preserveAspectRatio="none"
  xlink:href="{data_uri('spr_tittle', 1120, 440)}"/>
</g></svg>'''


def art_png(art, stem, width, height):
    """A sprite's SVG source rasterised (the baked strips may be in a form rsvg cannot read)."""
    svg = os.path.join(art, stem + '.svg')
    if not os.path.exists(svg):
        fail('no ' + svg)
    return subprocess.run(['rsvg-convert', '-w', str(width), '-h', str(height), svg],
                          check=True, capture_output=True).stdout


def render(svg, size, path):
    with tempfile.NamedTemporaryFile('w', suffix='.svg', delete=False) as fh:
        fh.write(svg)
    try:
        subprocess.run(['rsvg-convert', '-w', str(size), '-h', str(size), '-o', path, fh.name], check=True)
    finally:
        os.unlink(fh.name)


def write_ico(pngs, path):
    """An .ico holding PNG images (every browser reads that form)."""
    head = struct.pack('<HHH', 0, 1, len(pngs))
    entries, at = b'', 6 + 16 * len(pngs)
    for size, data in pngs:
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(data), at)
        at += len(data)
    with open(path, 'wb') as fh:
        fh.write(head + entries + b''.join(d for _, d in pngs))


def make_icons(art, out):
    icons = []
    for size in (192, 512):
        name = f'icon-{size}.png'
        render(icon_svg(art, size, 0.9, True), size, os.path.join(out, name))
        icons.append({'src': name, 'sizes': f'{size}x{size}', 'type': 'image/png', 'purpose': 'any'})
    # Maskable: the launcher cuts its own shape; the title keeps within the middle 80 % circle.
    render(icon_svg(art, 512, 0.72, False), 512, os.path.join(out, 'icon-maskable-512.png'))
    icons.append({'src': 'icon-maskable-512.png', 'sizes': '512x512', 'type': 'image/png',
                  'purpose': 'maskable'})
    # iOS rounds the corners itself and shows transparency as black: full bleed, opaque.
    render(icon_svg(art, 180, 0.9, False), 180, os.path.join(out, 'apple-touch-icon.png'))
    pngs = []
    with tempfile.TemporaryDirectory() as tmp:
        for size in (32, 16):
            p = os.path.join(tmp, f'{size}.png')
            render(icon_svg(art, size, 0.98, True), size, p)
            with open(p, 'rb') as fh:
                pngs.append((size, fh.read()))
    write_ico(pngs, os.path.join(out, 'favicon.ico'))
    return icons


def main():
    a = argparse.ArgumentParser()
    a.add_argument('--build', required=True)
    a.add_argument('--assets', required=True)
    a.add_argument('--page', required=True)
    a.add_argument('--art', required=True, help='the SVG folder of the background and the title')
    a.add_argument('--packages', required=True)
    a.add_argument('--out', required=True)
    o = a.parse_args()

    shutil.rmtree(o.out, ignore_errors=True)
    os.makedirs(o.out)
    for f in ('kuis-gambar.js', 'kuis-gambar.wasm'):
        shutil.copy(os.path.join(o.build, f), o.out)
    with open(o.packages) as fh:
        packs = pack_assets(o.assets, json.load(fh), o.out)
    icons = make_icons(o.art, o.out)
    manifest = {
        'name': 'Kuis Gambar', 'short_name': 'Kuis Gambar', 'lang': 'id',
        'description': 'Kuis tebak gambar: tantangan teka-teki gambar dan kuis berwaktu.',
        'start_url': './', 'scope': './', 'id': './',
        'display': 'fullscreen', 'orientation': 'portrait',
        'background_color': BACKGROUND, 'theme_color': THEME, 'icons': icons,
    }
    with open(os.path.join(o.out, 'manifest.webmanifest'), 'w') as fh:
        json.dump(manifest, fh, indent=1, ensure_ascii=False)

    def entry(name):
        with open(os.path.join(o.out, name), 'rb') as fh:
            data = fh.read()
        return {'url': name, 'bytes': len(data), 'weight': transfer_size(data)}
    site = {'js': entry('kuis-gambar.js'), 'wasm': entry('kuis-gambar.wasm'), 'packs': packs}
    with open(os.path.join(o.build, 'kuis-gambar.html')) as fh:
        page = fh.read()
    marker = '/*KG_SITE*/null'
    if marker not in page:
        fail('the page has no ' + marker + ' to fill')
    page = page.replace(marker, json.dumps(site, separators=(',', ':')))
    with open(os.path.join(o.out, 'index.html'), 'w') as fh:
        fh.write(page)

    # The service worker last: its version is every other file of the site.
    names = sorted(os.listdir(o.out))
    version = hashlib.sha256()
    for n in names:
        version.update(n.encode() + b'\0')
        with open(os.path.join(o.out, n), 'rb') as fh:
            version.update(hashlib.sha256(fh.read()).digest())
    with open(os.path.join(o.page, 'sw.js')) as fh:
        sw = fh.read()
    sw = sw.replace("'KG_VERSION'", json.dumps(version.hexdigest()[:16]))
    sw = sw.replace("['KG_FILES']", json.dumps(['./'] + [n for n in names if n != 'index.html']))
    with open(os.path.join(o.out, 'sw.js'), 'w') as fh:
        fh.write(sw)


if __name__ == '__main__':
    main()
