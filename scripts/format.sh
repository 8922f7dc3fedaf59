#!/usr/bin/env bash
# Formats the C++ sources of the tree with clang-format-14 and the tree's .clang-format.
#   scripts/format.sh           formats every tracked *.cpp and *.h in place
#   scripts/format.sh --check   changes nothing; lists the files whose formatting differs and
#                               ends with status 1 when there are any
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
  echo "format.sh: $formatter not found (scripts/setup.sh installs it)" >&2
  exit 2
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  differ=0
  for f in "${files[@]}"; do
    if ! "$formatter" --style=file "$f" | cmp -s - "$f"; then
      echo "$f"
      differ=1
    fi
  done
  exit "$differ"
fi
"$formatter" --style=file -i "${files[@]}"
