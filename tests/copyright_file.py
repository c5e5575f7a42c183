#!/usr/bin/python3
"""Checks the package's copyright file in Debian's machine-readable format.

Usage: copyright_file.py COPYRIGHT [ROOT [OPTIONAL...]]

It must parse strictly, Helixar's own files must be GPL-3+, every licence a
stanza names must have its text, and no placeholder may be left. Given the
unpacked package's ROOT, every stanza's files must be there, except the
OPTIONAL ones the package carries only sometimes.
"""
import fnmatch
import os
import re
import sys

from debian import copyright as dep5

path, root, optional = sys.argv[1], (sys.argv[2] if len(sys.argv) > 2 else None), sys.argv[3:]
faults = []
with open(path, encoding='utf-8') as f:
    text = f.read()
if re.search(r'@[A-Z_]+@', text):
    faults.append('a placeholder is left unfilled')
try:
    parsed = dep5.Copyright(text.splitlines(True), strict=True)
except (dep5.Error, ValueError) as e:
    sys.exit(f'FAIL: {path} does not parse: {e}')

if parsed.header.format.rstrip('/') != 'https://www.debian.org/doc/packaging-manuals/copyright-format/1.0':
    faults.append(f'Format is "{parsed.header.format}", not version 1.0 of the format')
texts = {p.license.synopsis for p in parsed.all_license_paragraphs() if p.license.text.strip()}
files = list(parsed.all_files_paragraphs())
if not files or files[0].files != ('*',):
    faults.append('the first stanza is not Files: *')
elif files[0].license.synopsis != 'GPL-3+':
    faults.append(f'Helixar\'s own files are "{files[0].license.synopsis}", not GPL-3+')
for p in files:
    if not (p.copyright or '').strip():
        faults.append(f'{p.files} names no copyright holder')
    if p.license.text.strip():
        continue
    for name in re.split(r',? and |,? or ', p.license.synopsis):
        if name not in texts:
            faults.append(f'{p.files}: no text for the licence "{name}"')

if root:
    installed = [os.path.relpath(os.path.join(d, n), root)
                 for d, _, names in os.walk(root) for n in names]
    for p in files[1:]:
        for pattern in p.files:
            if pattern not in optional and not fnmatch.filter(installed, pattern):
                faults.append(f'{pattern} is named but not in the package')

for fault in faults:
    print(f'FAIL: {path}: {fault}', file=sys.stderr)
sys.exit(1 if faults else 0)
