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
  # One formatter per processor, each on a share of the files; the files that differ are named
  # in the tree's order.
  differ=$(printf '%s\0' "${files[@]}" |
    xargs -0 -n 16 -P "$(nproc)" sh -c 'for f; do "$0" --style=file "$f" | cmp -s - "$f" || echo "$f"; done' "$formatter" |
    LC_ALL=C sort)
  if [ -n "$differ" ]; then
    printf '%s\n' "$differ"
    exit 1
  fi
  exit 0
fi
"$formatter" --style=file -i "${files[@]}"
