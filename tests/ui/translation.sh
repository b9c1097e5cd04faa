#!/usr/bin/env bash
# The English translation in the tree is complete: up to date with the
# sources' texts (what scripts/update-translations.sh would write), every
# text translated, and in printable ASCII, which the game's own faces hold.
#
#   translation.sh SOURCE_DIR
set -u
source=$1
ts=$source/translations/dromly_en.ts
status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$ts" "$work/dromly_en.ts"
bash "$source/scripts/update-translations.sh" "$work/dromly_en.ts" ||
  { echo "FAIL: lupdate did not run"; exit 1; }
# Compared as messages, not as text: lupdate's layout differs between the
# toolkit's versions.
python3 - "$ts" "$work/dromly_en.ts" <<'PY' || status=1
import sys, xml.etree.ElementTree as ET
def messages(path):
    found = set()
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            if message.find('translation').get('type') in ('vanished', 'obsolete'):
                continue
            found.add((name, message.findtext('source')))
    return found
tree, sources = messages(sys.argv[1]), messages(sys.argv[2])
for name, source in sorted(sources - tree):
    print(f"FAIL: new in the sources, not in translations/dromly_en.ts: {name}: {source}")
for name, source in sorted(tree - sources):
    print(f"FAIL: in translations/dromly_en.ts, no longer in the sources: {name}: {source}")
if tree != sources:
    print("FAIL: translations/dromly_en.ts is behind the sources: run scripts/update-translations.sh")
    sys.exit(1)
PY
unfinished=$(grep -c 'type="unfinished"' "$work/dromly_en.ts")
if [ "$unfinished" -ne 0 ]; then
  echo "FAIL: $unfinished texts have no English:"
  grep -B1 'type="unfinished"' "$work/dromly_en.ts" | grep -o '<source>.*</source>'
  status=1
fi
# Every translation within printable ASCII (and line breaks).
outside=$(python3 - "$ts" <<'PY'
import sys, xml.etree.ElementTree as ET
for message in ET.parse(sys.argv[1]).iter('message'):
    text = message.findtext('translation') or ''
    if any(not (' ' <= c <= '~' or c == '\n') for c in text):
        print(message.findtext('source'), '->', text)
PY
)
if [ -n "$outside" ]; then
  echo "FAIL: translations outside printable ASCII:"
  echo "$outside"
  status=1
fi
count=$(grep -c '<translation>' "$ts")
[ $status -eq 0 ] && echo "translation: $count texts, all in English"
exit $status
