#!/usr/bin/env bash
# Installs what is missing, configures, builds every target and runs the tests (TALP_JOBS jobs at a
# time, default all cores).  The build folder
# (TALP_BUILD_DIR or TALP_BUILD, default build/) is the one scripts/example.sh builds in.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
. scripts/build.sh
# Layer check: no library includes a header of a library it does not link (the compiler would let
# it through, every target sees the whole tree).
python3 scripts/check-layers.py
build="${TALP_BUILD_DIR:-${TALP_BUILD:-$PWD/build}}"
# The configuration of scripts/example.sh: after it, only what it did not need is built.
talp_configure "$build"
talp_build "$build"
# Module state check: every file that keeps mutable file-level state registers its reset (or says
# why it needs none).
python3 scripts/check-module-state.py "$build"
ctest --test-dir "$build" -j "${TALP_JOBS:-$(nproc)}" --output-on-failure --timeout 300
# Formatting check: the tree keeps the formatting of .clang-format; the files that differ are
# named (scripts/format.sh formats them) and the run fails.
if command -v clang-format-14 >/dev/null; then
  if ! differ=$(bash scripts/format.sh --check); then
    echo "Formatting differs from .clang-format in $(printf '%s\n' "$differ" | wc -l) files (scripts/format.sh formats them):"
    printf '%s\n' "$differ"
    exit 1
  fi
fi
