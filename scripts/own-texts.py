#!/usr/bin/env python3
"""Keeps the program's own texts in step with the code.

Finds every OwnText::tr("...") in src/ (a literal, or adjacent literals), writes their list to src/core/own_texts.inc (the catalogue's
German entries from 78 on, existing ones first in their order, new ones appended) and gives every
data/land/meldungen.txt.<code> the same entries: a translation moves with its German text; a new
text gets the translation from data/land/own-texts/<code>.tsv (German<TAB>translation) or, failing
that, the German text (reported, and caught by the language tests).

    scripts/own-texts.py            update the list and the language files
    scripts/own-texts.py --missing  print the texts without a translation, per language
"""
import glob, os, re, sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INC = os.path.join(ROOT, 'src/core/own_texts.inc')
LAND = os.path.join(ROOT, 'data/land')
FIRST = 78
CALL = re.compile(r'OwnText::tr\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)')
PIECE = re.compile(r'"((?:[^"\\]|\\.)*)"')
ENTRY = re.compile(r'QStringLiteral\("((?:[^"\\]|\\.)*)"\)')

def unescape(literal):
    out, i = [], 0
    while i < len(literal):
        c = literal[i]
        if c == '\\':
            n = literal[i + 1]
            out.append({'n': '\n', 't': '\t', '"': '"', '\\': '\\', "'": "'"}[n])
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)

def escape(text):
    return text.replace('\\', '\\\\').replace('"', '\\"')

def used_texts():
    found = []
    for path in sorted(glob.glob(os.path.join(ROOT, 'src/**/*.cpp'), recursive=True) +
                       glob.glob(os.path.join(ROOT, 'src/**/*.h'), recursive=True)):
        for m in CALL.finditer(open(path, encoding='utf-8').read()):
            text = unescape(''.join(PIECE.findall(m.group(1))))
            if '\n' in text or '\r' in text:
                sys.exit(f'{path}: an own text must be one line: {text!r}')
            if text not in found:
                found.append(text)
    return found

def read_lines(path):
    data = open(path, encoding='utf-8-sig', newline='').read()
    lines = data.split('\r\n')
    if lines and lines[-1] == '':
        lines.pop()
    return lines

def write_lines(path, lines):
    with open(path, 'w', encoding='utf-8-sig', newline='') as f:
        f.write('\r\n'.join(lines) + '\r\n')

def main():
    old = [unescape(m.group(1)) for m in ENTRY.finditer(open(INC, encoding='utf-8').read())] if os.path.exists(INC) else []
    used = used_texts()
    order = [t for t in old if t in used] + [t for t in used if t not in old]
    if '--missing' not in sys.argv:
        with open(INC, 'w', encoding='utf-8') as f:
            f.write('// Written by scripts/own-texts.py from the OwnText::tr calls in src/: do not edit by hand.\n')
            for i, text in enumerate(order):
                f.write(f'QStringLiteral("{escape(text)}"), // {FIRST + i}\n')
    missing = {}
    for path in sorted(glob.glob(os.path.join(LAND, 'meldungen.txt.*'))):
        code = path.rsplit('.', 1)[1]
        lines = read_lines(path)
        known = dict(zip(old, lines[FIRST:FIRST + len(old)]))
        tsv = os.path.join(LAND, 'own-texts', code + '.tsv')
        if os.path.exists(tsv):
            for row in open(tsv, encoding='utf-8').read().splitlines():
                if '\t' in row:
                    german, translated = row.split('\t', 1)
                    if translated.strip() and (german not in known or known[german] == german):
                        known[german] = translated
        own = []
        for text in order:
            translated = text if code == 'de' else known.get(text, text)
            if code != 'de' and translated == text:
                missing.setdefault(code, []).append(text)
            own.append(translated)
        if '--missing' not in sys.argv:
            write_lines(path, lines[:FIRST] + own)
    for code, texts in missing.items():
        print(f'{code}: {len(texts)} without a translation', file=sys.stderr)
        if '--missing' in sys.argv:
            for t in texts:
                print(f'{code}\t{t}')

main()
