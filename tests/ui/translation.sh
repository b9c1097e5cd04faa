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
if ! diff -u "$ts" "$work/dromly_en.ts"; then
  echo "FAIL: translations/dromly_en.ts is behind the sources: run scripts/update-translations.sh"
  status=1
fi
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
