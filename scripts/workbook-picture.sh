#!/usr/bin/env bash
# The README's picture of an exported workbook: the demonstration project exported with
# vexa-cli export --xlsx, opened by LibreOffice (converted to PDF, as a spreadsheet program lays
# it out) and its first page made a PNG.
#   scripts/workbook-picture.sh [BUILD] [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
out="${2:-docs/excel-export.png}"
bash scripts/install-deps.sh docs
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp tests/data/ten_samples.col "$work/"
printf 'history=off\n' > "$work/vexa-cm.ini"
(cd "$work" && "$OLDPWD/$build/cli/vexa-cli" export ten_samples.col --xlsx ten_samples.xlsx \
    --space cie)
HOME="$work" soffice --headless --convert-to pdf --outdir "$work" "$work/ten_samples.xlsx" >/dev/null
# The top of the first page, where the table is.
pdftoppm -png -r 200 -f 1 -l 1 -singlefile -x 100 -y 120 -W 2100 -H 260 "$work/ten_samples.pdf" \
    "$work/page"
cp "$work/page.png" "$out"
echo "written $out"
