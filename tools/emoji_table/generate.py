#!/usr/bin/env python3
"""Writes the second emoji source of the reminders: notifications/emoji_type.h (the
Emojis::EmojiType names) and resources/Emoji/Emoji.xml (each name's character as escaped
UTF-8 bytes, "\\xF0\\x9F\\x98\\x81").

Reads the Unicode emoji test file (Debian package unicode-data). The table holds 827 single
code point emojis: the faces block first in code point order, the rest of the first emoji
set in the test file's order, then later emojis up to the last three, which stay
candle, person_in_bed and heart_exclamation. Names of the first set are the characters'
Unicode names, later ones their short names, lower case with underscores.

Usage: tools/emoji_table/generate.py [emoji-test.txt]
"""
import os
import re
import sys
import unicodedata

COUNT = 827
LAST = [0x1F56F, 0x1F6CC, 0x2763]  # candle, person in bed, heart exclamation
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def read(path):
    rows = []
    pattern = re.compile(r'^([0-9A-F ]+?)\s*;\s*fully-qualified\s*#\s*\S+\s*E(\d+\.\d+)\s+(.*)$')
    with open(path, encoding='utf-8') as f:
        for line in f:
            m = pattern.match(line)
            if not m:
                continue
            cps = [int(x, 16) for x in m.group(1).split() if int(x, 16) != 0xFE0F]
            if len(cps) == 1:
                rows.append((cps[0], float(m.group(2)), m.group(3)))
    return rows


def identifier(text):
    name = re.sub(r'[^a-z0-9]+', '_', text.lower()).strip('_')
    return name if not name[0].isdigit() else 'n' + name


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else '/usr/share/unicode/emoji/emoji-test.txt'
    rows = read(source)
    first = [r for r in rows if r[1] <= 0.6]
    faces = sorted((r for r in first if 0x1F601 <= r[0] <= 0x1F64F), key=lambda r: r[0])
    chosen = faces + [r for r in first if r not in faces]
    later = [r for r in rows if r[1] > 0.6 and r[0] not in LAST]
    chosen += later[:COUNT - len(chosen) - len(LAST)]
    chosen += [next(r for r in rows if r[0] == cp) for cp in LAST]
    assert len(chosen) == COUNT

    names = []
    for cp, version, short in chosen:
        name = identifier(unicodedata.name(chr(cp)) if version <= 0.6 else short)
        if name in names:
            name = identifier(short)
        assert name not in names, name
        names.append(name)
    assert names[:3] == ['grinning_face_with_smiling_eyes', 'face_with_tears_of_joy',
                         'smiling_face_with_open_mouth'], names[:3]
    assert names[-3:] == ['candle', 'person_in_bed', 'heart_exclamation'], names[-3:]

    with open(os.path.join(ROOT, 'notifications', 'emoji_type.h'), 'w', encoding='utf-8') as h:
        h.write('#pragma once\n\n#include <cstdint>\n\n')
        h.write('// Written by tools/emoji_table/generate.py; the characters are in '
                'resources/Emoji/Emoji.xml.\n')
        h.write('enum class EmojiType : std::int32_t {\n')
        for i, name in enumerate(names):
            h.write(f'    {name} = {i},\n')
        h.write('};\n\n')
        h.write(f'inline constexpr int kEmojiTypeCount = {COUNT};\n\n')
        h.write('// The names in order, as the emoji file names its entries.\n')
        h.write(f'inline constexpr const char* kEmojiTypeNames[{COUNT}] = {{\n')
        for name in names:
            h.write(f'    "{name}",\n')
        h.write('};\n')

    with open(os.path.join(ROOT, 'resources', 'Emoji', 'Emoji.xml'), 'w', encoding='utf-8') as x:
        x.write('<emoji>\n')
        for (cp, _, _), name in zip(chosen, names):
            escaped = ''.join(f'\\x{b:02X}' for b in chr(cp).encode('utf-8'))
            x.write(f'  <{name}>{escaped}</{name}>\n')
        x.write('</emoji>\n')


if __name__ == '__main__':
    main()
