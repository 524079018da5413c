#!/usr/bin/env python3
"""Lists every character the game can draw in a typeface, for subsetting its fonts.

Reads content and asset tables (.json: every string in them) and the game's sources (every
non-ASCII character and every \\u escape, comments included: a few glyphs too many cost
nothing, one too few draws a box). Adds printable ASCII, which numbers, scores and typed
answers are made of, and the capital and small form of every letter, as texts are shown in
capitals. Writes one "U+XXXX" a line, rewriting the file only when the set changed, so the
fonts are subset again only then.

usage: game_chars.py OUT FILE...
"""
import json
import re
import sys

ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def chars_of(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if path.endswith(".json"):
        try:
            return set("".join(strings(json.loads(text))))
        except json.JSONDecodeError as e:
            sys.exit(f"{path}: not JSON ({e})")
    found = {c for c in text if ord(c) > 0x7E}
    for m in ESCAPE.finditer(text):
        found.add(chr(int(m.group(1) or m.group(2), 16)))
    return found


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out, files = sys.argv[1], sys.argv[2:]
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in files:
        chars |= chars_of(path)
    for c in list(chars):
        for form in (c.upper(), c.lower()):
            if len(form) == 1:
                chars.add(form)
    # Controls are never drawn; "#" is the line break, drawn too where it is a character.
    codes = sorted(ord(c) for c in chars if ord(c) >= 0x20 and not 0x7F <= ord(c) < 0xA0)
    text = "".join(f"U+{c:04X}\n" for c in codes)
    try:
        with open(out, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
