#!/usr/bin/env bash
# Installs what is missing, configures, builds every target and runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_BASEDIR="$PWD"
# Builds in other folders (a fresh clone, a second work tree) share the cache: the debug info does
# not hash the build folder.
export CCACHE_NOHASHDIR=1
# Layer check: no library includes a header of a library it does not link (the compiler would let
# it through, every target sees the whole tree).
python3 scripts/check-layers.py
build="${TALP_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALP_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
# Module state check: every file that keeps mutable file-level state registers its reset (or says
# why it needs none).
python3 scripts/check-module-state.py "$build"
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 300
# Formatting check: the tree keeps the formatting of .clang-format; the files that differ are
# named (scripts/format.sh formats them) and the run fails.
if command -v clang-format-14 >/dev/null; then
  if ! differ=$(bash scripts/format.sh --check); then
    echo "Formatting differs from .clang-format in $(printf '%s\n' "$differ" | wc -l) files (scripts/format.sh formats them):"
    printf '%s\n' "$differ"
    exit 1
  fi
fi
