#!/usr/bin/env bash
# Fails when a text of the code or of the definition file marked for translation has no English
# in translations/vexa_en.ts: lupdate is run into a copy of it and nothing may come out
# unfinished. Run by CTest; scripts/update-translations.sh then brings the file up to date.
#   scripts/check-translations.sh [lupdate]
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate="${1:-/usr/lib/qt6/bin/lupdate}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp translations/vexa_en.ts "$work/vexa_en.ts"
cmake -DDEFINITION=ui/VEXA-cm.uir -DOUTPUT="$work/texts/definition_texts.h" \
    -P ui/generate_definition_texts.cmake
"$lupdate" -silent -locations none -no-ui-lines -extensions cpp,h \
    app cli commands views report runtime usecases history text exchange "$work/texts" \
    -ts "$work/vexa_en.ts" >/dev/null 2>&1
unfinished=$(grep -c 'type="unfinished"' "$work/vexa_en.ts" || true)
if [ "$unfinished" -ne 0 ]; then
    echo "translations/vexa_en.ts lacks $unfinished English texts (scripts/update-translations.sh):"
    grep -B3 'type="unfinished"' "$work/vexa_en.ts" | grep '<source>' | sed 's/ *<source>/  /; s/<\/source>//'
    exit 1
fi
echo "every marked text has its English"
