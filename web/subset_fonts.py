#!/usr/bin/python3
"""Writes the page's fonts into OUT: the CJK collections cut down to the characters the game's
texts use (its sources' string literals, plus printable ASCII and Latin-1), keeping only the
Japanese and Simplified Chinese faces the game asks for by name; DejaVu Sans cut down the same
way; Comfortaa whole (it is small and draws every Latin and Cyrillic text).

  subset_fonts.py OUT SOURCE_DIR...     (Debian's python3 with python3-fonttools)
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

FOLDERS = ["/usr/share/fonts/truetype/comfortaa", "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/opentype/noto"]
WHOLE = ["Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf"]
CUT = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"]
COLLECTIONS = ["NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"]
FACES = ["Noto Sans CJK JP", "Noto Sans CJK SC"]


def find(name):
    for folder in FOLDERS:
        path = os.path.join(folder, name)
        if os.path.exists(path):
            return path
    sys.exit("subset_fonts: %s not found (apt-get install fonts-comfortaa fonts-dejavu-core fonts-noto-cjk)" % name)


def characters(folders):
    chars = set(chr(c) for c in range(0x20, 0x7F)) | set(chr(c) for c in range(0xA0, 0x180))
    for top in folders:
        for dirpath, _, files in os.walk(top):
            for f in files:
                if f.endswith((".cpp", ".h", ".inc", ".txt", ".tsv", ".csv", ".json", ".po")):
                    with open(os.path.join(dirpath, f), encoding="utf-8", errors="ignore") as fh:
                        chars.update(c for c in fh.read() if ord(c) >= 0x80)
    # Punctuation that line breaking and markup may put in.
    chars.update("\u2026\u2010\u2013\u2014\u2018\u2019\u201c\u201d\u2022\u2605\u2606\u3000\u3001\u3002\uff01\uff1f")
    return "".join(sorted(chars))


def options():
    o = subset.Options()
    o.layout_features = ["*"]
    o.name_IDs = ["*"]
    o.name_languages = ["*"]
    o.hinting = False
    o.notdef_outline = True
    return o


def cut(font, text):
    s = subset.Subsetter(options())
    s.populate(text=text)
    s.subset(font)
    return font


def family(font):
    name = font["name"]
    return name.getDebugName(1) or ""


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    text = characters(sys.argv[2:])
    for name in WHOLE:
        with open(find(name), "rb") as src, open(os.path.join(out, name), "wb") as dst:
            dst.write(src.read())
    for name in CUT:
        cut(TTFont(find(name)), text).save(os.path.join(out, name))
    for name in COLLECTIONS:
        whole = TTCollection(find(name))
        kept = TTCollection()
        kept.fonts = []
        for face in FACES:
            for i, font in enumerate(whole.fonts):
                if family(font) == face:
                    kept.fonts.append(cut(TTFont(find(name), fontNumber=i), text))
                    break
            else:
                sys.exit("subset_fonts: no face '%s' in %s" % (face, name))
        kept.save(os.path.join(out, name))
    print("subset_fonts: %d characters into %s" % (len(text), out))


if __name__ == "__main__":
    main()
