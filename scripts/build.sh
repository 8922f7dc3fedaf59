#!/usr/bin/env bash
# The one configuration of the build folder that the README's commands share, sourced by
# scripts/example.sh and scripts/test.sh: whichever runs first builds what it needs, and the other
# builds only what is left (the same options, the same compiler cache settings).
#
#   . scripts/build.sh
#   talp_configure BUILD            configures BUILD (its messages only on a failure)
#   talp_build BUILD [TARGET...]    builds the targets (all without), with ninja's progress
#
# TALP_JOBS sets the number of parallel jobs (default: all cores).

talp_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR="$talp_root"
# Builds in other folders (a fresh clone, a second work tree) share the cache: the debug info does
# not hash the build folder.
export CCACHE_NOHASHDIR=1

talp_configure() {
  local build=$1
  mkdir -p "$build"
  if ! cmake -S "$talp_root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALP_WERROR=ON \
    >"$build/configure.log" 2>&1; then
    cat "$build/configure.log" >&2
    echo "cmake konnte den Bauordner $build nicht einrichten (Protokoll: $build/configure.log)." >&2
    return 1
  fi
}

# Ninja shows "[n/m] step" (one line that is rewritten on a terminal, a line per step
# elsewhere) and, when a step fails, the command and the compiler's message.
talp_build() {
  local build=$1
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  if ! cmake --build "$build" -j "${TALP_JOBS:-$(nproc)}" "${targets[@]}"; then
    echo "Der Bau ist fehlgeschlagen; die Meldung des Compilers steht oben (hinter FAILED:)." >&2
    return 1
  fi
}
