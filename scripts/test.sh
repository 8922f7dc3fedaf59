#!/usr/bin/env bash
# Installs what is missing, configures, builds every target and runs the tests (TALP_JOBS jobs at a
# time, default all cores).  The build folder
# (TALP_BUILD_DIR or TALP_BUILD, default build/) is the one scripts/example.sh builds in.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
. scripts/build.sh
# Layer check first, before anything is built: no library includes a header of a library it does
# not link (the compiler would let it through, every target sees the whole tree). ctest runs it
# again with the other checks of the tree.
python3 scripts/check-layers.py
build="${TALP_BUILD_DIR:-${TALP_BUILD:-$PWD/build}}"
# The configuration of scripts/example.sh: after it, only what it did not need is built.
talp_configure "$build"
talp_build "$build"
# The tests, and with them the checks of the tree (tests/CMakeLists.txt): the layers, the module
# state of the built objects, the formatting (scripts/format.sh formats what differs) and the
# layer graph and file tables of docs/architecture.md.
ctest --test-dir "$build" -j "${TALP_JOBS:-$(nproc)}" --output-on-failure --timeout 300
