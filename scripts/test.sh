#!/usr/bin/env bash
# Installs what is missing, configures, builds every target and runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_BASEDIR="$PWD"
# Builds in other folders (a fresh clone, a second work tree) share the cache: the debug info does
# not hash the build folder.
export CCACHE_NOHASHDIR=1
# Layer check first, before anything is built: no library includes a header of a library it does
# not link (the compiler would let it through, every target sees the whole tree). ctest runs it
# again with the other checks of the tree.
python3 scripts/check-layers.py
build="${TALP_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALP_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
# The tests, and with them the checks of the tree (tests/CMakeLists.txt): the layers, the module
# state of the built objects and the formatting (scripts/format.sh formats what differs).
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 300
