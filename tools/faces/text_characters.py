"""The characters the game's own texts are written with.

Every string literal of the given C++ sources (comments and character
literals left out), and the characters a text made at run time can hold:
numbers, dates and times, file names and the system's own messages, all
written in printable ASCII.
"""

import re

# Printable ASCII: the digits and signs of every number, score and date the
# game writes, the names of its data files, and the system's messages.
RUNTIME_CHARACTERS = {chr(c) for c in range(0x20, 0x7F)}

_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "\\": "\\", '"': '"', "'": "'",
            "a": "\a", "b": "\b", "f": "\f", "v": "\v", "?": "?"}


def _unescape(body):
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        nxt = body[i + 1]
        if nxt in "uU":
            width = 4 if nxt == "u" else 8
            out.append(chr(int(body[i + 2:i + 2 + width], 16)))
            i += 2 + width
        elif nxt == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            out.append(chr(int(m.group(0), 16)))
            i += 2 + len(m.group(0))
        else:
            out.append(_ESCAPES.get(nxt, nxt))
            i += 2
    return "".join(out)


def string_literals(source):
    """Yields the text of every string literal in C++ `source`."""
    i = 0
    n = len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            i = n if end < 0 else end + 2
        elif c == "'":
            # A character literal, '"' among them.
            j = i + 1
            while j < n and source[j] != "'":
                j += 2 if source[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            raw = re.search(r"(?:u8|u|U|L)?R$", source[max(0, i - 3):i])
            if raw:
                m = re.match(r'"([^(\s]*)\(', source[i:])
                close = ")" + m.group(1) + '"'
                end = source.find(close, i + len(m.group(0)))
                yield source[i + len(m.group(0)):end]
                i = end + len(close)
            else:
                j = i + 1
                while source[j] != '"':
                    j += 2 if source[j] == "\\" else 1
                yield _unescape(source[i + 1:j])
                i = j + 1
        else:
            i += 1


def text_characters(paths):
    chars = set(RUNTIME_CHARACTERS)
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for literal in string_literals(f.read()):
                chars.update(ch for ch in literal if ch.isprintable() or ch == "\u3000")
    return chars
