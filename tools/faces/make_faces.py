#!/usr/bin/python3
"""The game's own Japanese faces: the installed IPA fonts cut down to the
characters the game writes, under names of their own.

  make_faces.py characters OUT SOURCE...
      Writes the characters of the sources' texts (text_characters.py) to
      OUT, one line, only when they differ from what OUT holds.
  make_faces.py licence OUT COPYRIGHT
      Writes the IPA Font License, from the installed fonts' copyright
      file, with a word on the faces, to OUT.
  make_faces.py faces CHARACTERS OUTDIR INSTALLED:FAMILY:FILE...
      For each installed font file, whose family must be FAMILY, a copy of
      just those characters named FILE in OUTDIR, renamed after FILE's
      family (see NEW_NAMES).

The IPA Font License asks that a derived font use no name of the original
as its font, program or file name; the copyright, the licence and its
address stay in the font as they were.
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

from text_characters import text_characters

# The family each derived face is known by, for the installed family it is
# cut from. The program reads the name from the face itself.
NEW_NAMES = {
    "IPAPGothic": "Dromly P Gothic",
    "IPAMincho": "Dromly Mincho",
    "IPAPMincho": "Dromly P Mincho",
}

# FreeType's auto-hinter measures a face by some of its letters: the tops
# and bottoms of these ideographs, of these Latin letters, and the widths of
# its standard letters ("blue" and standard characters, src/autofit). A face
# without them is hinted otherwise at every size the game uses, so each
# derived face keeps them, and its lettering stays the whole face's.
HINTER_CHARACTERS = (
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "田囗"
    "THEZOCQSHEZLOCUSfijkdbhuvxzoescnrxzoescpqgjy"
    "oO0"
    "⁰³⁵⁷ᵀᴴᴱᴼ¹²ᴸᵁ"
)

# The names that make up a face's identity: family, unique name, full name,
# PostScript name (the originals have no others).
IDENTITY_NAME_IDS = (1, 3, 4, 6)


def write_characters(out, sources):
    text = "".join(sorted(text_characters(sources)))
    try:
        with open(out, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


def family_of(font):
    name = font["name"].getName(1, 3, 1, 0x409) or font["name"].getName(1, 1, 0, 0)
    return name.toUnicode() if name else ""


# Every record of those names, in every language, gives way to the new ones.
def rename(font, family):
    table = font["name"]
    version = table.getName(5, 3, 1, 0x409)
    version = version.toUnicode() if version else ""
    names = {1: family, 3: f"{family} {version}".strip(), 4: family, 6: family.replace(" ", "")}
    table.names = [r for r in table.names if r.nameID not in IDENTITY_NAME_IDS]
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)


def make_face(installed, family, out, characters):
    font = TTFont(installed)
    found = family_of(font)
    if found != family:
        sys.exit(f"make_faces.py: {installed} holds {found or 'no family'}, not {family}")
    options = subset.Options()
    options.layout_features = ["*"]  # vertical forms and the rest, as the face has them
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    options.prune_unicode_ranges = False
    options.glyph_names = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters + HINTER_CHARACTERS)
    subsetter.subset(font)
    rename(font, NEW_NAMES[family])
    font["name"].setName(
        f"{NEW_NAMES[family]}: the characters the game Dromly shows, cut from {family} "
        f"and renamed as the IPA Font License v1.0 asks of a derived font.",
        10, 3, 1, 0x409)
    partial = out + ".part"
    font.save(partial)
    os.replace(partial, out)


def write_licence(out, copyright_file):
    """The IPA Font License as the installed fonts carry it (their Debian
    copyright file), to go with the faces cut from them."""
    with open(copyright_file, encoding="utf-8") as f:
        text = f.read()
    start = text.find("\nLicense: IPA-1\n ")
    if start < 0:
        sys.exit(f"make_faces.py: {copyright_file} holds no IPA Font License")
    body = []
    for line in text[start + 1:].splitlines()[1:]:
        if not line.startswith(" "):
            break
        body.append("" if line == " ." else line[1:])
    faces = ", ".join(f"{new} (cut from {old})" for old, new in NEW_NAMES.items())
    with open(out, "w", encoding="utf-8") as f:
        f.write(f"The program carries faces derived from the IPA fonts: {faces}.\n"
                "They hold only the characters of the game's texts, under names of their\n"
                "own, and are licensed under the IPA Font License below. To draw with the\n"
                "original fonts instead, build with -DDROMLY_OWN_FACES=OFF.\n\n")
        f.write("\n".join(body).rstrip("\n") + "\n")


def main(argv):
    if len(argv) == 4 and argv[1] == "licence":
        write_licence(argv[2], argv[3])
    elif len(argv) >= 3 and argv[1] == "characters":
        write_characters(argv[2], argv[3:])
    elif len(argv) >= 5 and argv[1] == "faces":
        with open(argv[2], encoding="utf-8") as f:
            characters = f.read()
        os.makedirs(argv[3], exist_ok=True)
        for face in argv[4:]:
            installed, family, file_name = face.rsplit(":", 2)
            make_face(installed, family, os.path.join(argv[3], file_name), characters)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
