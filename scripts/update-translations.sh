#!/usr/bin/env bash
# Brings translations/vexa_en.ts up to date with the texts of the code and the definition file:
# lupdate adds what is new (unfinished, to be translated with Qt Linguist or an editor) and marks
# what is gone. The build fails while an entry is unfinished.
#   scripts/update-translations.sh [lupdate]
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate="${1:-/usr/lib/qt6/bin/lupdate}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake -DDEFINITION=ui/VEXA-cm.uir -DOUTPUT="$work/definition_texts.h" \
    -P ui/generate_definition_texts.cmake
"$lupdate" -silent -locations none -no-ui-lines -extensions cpp,h \
    app cli commands views report runtime usecases history text exchange "$work" \
    -no-obsolete -ts translations/vexa_en.ts
