#!/usr/bin/env python3
"""Prints, as pyftsubset's --unicodes list, every character the game's texts
write beyond ASCII (its Japanese forms, the word check's allowed set) plus
ASCII, so the browser's Japanese font carries exactly those. The texts are
read from the string literals of the game's source, so a new one is picked up
by the next build.

    python3 scripts/web/japanese-characters.py SOURCE_DIR
"""
import pathlib
import re
import sys

# A C++ string literal on one line (u8"..." and "..." alike).
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    codepoints = set(range(0x20, 0x7F))
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        for text in LITERAL.findall(path.read_text(encoding="utf-8")):
            codepoints.update(ord(c) for c in text if ord(c) > 0x7E)
    print(",".join(f"U+{cp:04X}" for cp in sorted(codepoints)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
