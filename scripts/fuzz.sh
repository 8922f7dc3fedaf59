#!/usr/bin/env bash
# Fuzzes every reader of outside input with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer).
#
#   bash scripts/fuzz.sh [MINUTES]        (default 60 minutes for all harnesses together)
#   bash scripts/fuzz.sh --runs N         every harness until it has run N inputs
#   bash scripts/fuzz.sh --build-only     builds the harnesses and runs none
#
# TALP_FUZZ_HARNESSES limits the run to the harnesses named (blank-separated), which then share the
# time.  TALP_FUZZ_PARALLEL runs that many harnesses at a time (default 1; with MINUTES each
# then gets that many shares of the time).  TALP_FUZZ_WORKERS runs each harness in that many
# processes on its one corpus (libFuzzer's -jobs and -workers; default 1): each picks up what the
# others add to the corpus, with --runs N they share the N inputs, and the inputs of all count as
# the harness's.  After each harness a line gives the inputs it ran, the seconds it took and the
# inputs per second.
#
# clang takes no execution character set but UTF-8, while the program's texts are code page 850.
# So the script makes a copy of the tree in code page 850 (texts re-encoded, signs outside the code
# page in comments transliterated), builds it with clang and no character-set flags (clang keeps
# the bytes of the literals as they stand), and runs each harness for its share of the time on a
# corpus seeded from the tree's own files.  Findings are written below the work folder
# ($TALP_FUZZ_DIR, default /tmp/talp-fuzz) as crash-*, leak-*, timeout-* and oom-* files.
# TALP_JOBS sets the number of parallel build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=60
runs=""
build_only=0
case ${1:-} in
--runs)
  runs=${2:?"--runs braucht eine Anzahl"}
  ;;
--build-only)
  build_only=1
  ;;
"") ;;
*)
  minutes=$1
  ;;
esac
parallel="${TALP_FUZZ_PARALLEL:-1}"
workers="${TALP_FUZZ_WORKERS:-1}"
case $workers in
'' | *[!0-9]* | 0) echo "TALP_FUZZ_WORKERS braucht eine Anzahl ab 1" >&2; exit 2 ;;
esac
work=$(realpath -m "${TALP_FUZZ_DIR:-/tmp/talp-fuzz}")
src="$work/src"
build="$work/build"

if ! command -v clang++-14 >/dev/null; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq --no-install-recommends clang-14 libclang-rt-14-dev
fi
bash scripts/setup.sh

# The code-page copy, made afresh in "$work/neu"; only files whose bytes differ replace those of
# the last copy, so that the build after a small change is a small one.
neu="$work/neu"
rm -rf "$neu"
mkdir -p "$neu" "$src"
tar --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . | tar -xf - -C "$neu"
find "$neu" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  while IFS= read -r -d '' f; do
    iconv -f UTF-8 -t CP850//TRANSLIT "$f" >"$f.cp850" && mv "$f.cp850" "$f"
  done
(cd "$neu" && find . -type f -print0) |
  while IFS= read -r -d '' f; do
    if ! cmp -s "$neu/$f" "$src/$f"; then
      mkdir -p "$(dirname "$src/$f")"
      cp "$neu/$f" "$src/$f"
    fi
  done
(cd "$src" && find . -type f -print0) |
  while IFS= read -r -d '' f; do [ -e "$neu/$f" ] || rm -f "$src/$f"; done
rm -rf "$neu"

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -Wno-invalid-source-encoding"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DTALP_CHARSET_FLAGS="" -DTALP_LIBFUZZER=ON -DTALP_TESTS=OFF -DTALP_BENCH=OFF >/dev/null

harnesses=(liste skript boden nad profil kaq einwirk extrinput eingabe eingabe_pipe lastueb xprt mirl querschnitt)
if [ -n "${TALP_FUZZ_HARNESSES:-}" ]; then read -r -a harnesses <<<"$TALP_FUZZ_HARNESSES"; fi
targets=()
for h in "${harnesses[@]}"; do targets+=("fuzz_$h"); done
cmake --build "$build" -j "${TALP_JOBS:-$(nproc)}" --target "${targets[@]}"

# Seeds: the tree's own files of each kind.
seeds() {
  case "$1" in
    liste) find . -path ./build -prune -o \( -path '*/testdata/*.zav' -o -path './tests/e2e/*.zav' \) -print ;;
    profil) echo steel/testdata/PROFIL ;;
    einwirk) echo lastmodell/testdata/einwirkungsgruppe.txt ;;
    querschnitt) echo masque/testdata/querschnitt.txt ;;
    eingabe | eingabe_pipe) find examples -name '*.INP'; echo foundation/exec/7Q-TALP/TALP.INP; find fuzz/seeds/eingabe -type f ;;
    lastueb) find examples -name '*_tal.lst'; find fuzz/seeds/lastueb -type f ;;
    *) [ -d "fuzz/seeds/$1" ] && find "fuzz/seeds/$1" -type f ;;
  esac
  [ -d "fuzz/reproducers/$1" ] && find "fuzz/reproducers/$1" -type f
  return 0
}

[ "$build_only" -eq 1 ] && exit 0

share=$(( minutes * 60 * parallel / ${#harnesses[@]} ))
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1"
export TALP_FONT_DIR=/usr/share/fonts/truetype/dejavu
# The harnesses whose readers open files by name make them anew for every input, each in a
# private folder below TMPDIR: in memory (/dev/shm) where there is one, so that no disk is
# written per input.  TALP_FUZZ_TMPDIR names another folder.
if [ -n "${TALP_FUZZ_TMPDIR:-}" ]; then
  export TMPDIR="$TALP_FUZZ_TMPDIR"
elif [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
# One harness: its corpus seeded from the tree, its findings in a folder of their own, its log.
fuzz_one() {
  local h=$1 corpus="$work/corpus/$1" limit
  # Findings of an earlier run are gone once mended (their inputs are kept in fuzz/reproducers).
  rm -rf "$work/findings/$h"
  mkdir -p "$corpus" "$work/findings/$h"
  seeds "$h" | while read -r s; do cp "$s" "$corpus/" 2>/dev/null || true; done
  if [ -n "$runs" ]; then limit=(-runs=$(( (runs + workers - 1) / workers ))); else limit=(-max_total_time="$share"); fi
  local start=$SECONDS rc=0 n logs="$work/logs/$h"
  rm -rf "$logs"
  mkdir -p "$logs"
  # -close_fd_mask=2: what the readers say on standard error (a message box of a refused file,
  # once per input) is not written; libFuzzer and the sanitizers report on a copy of it.
  local opts=(-timeout=10 -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$work/findings/$h/"
    -print_final_stats=1 -close_fd_mask=2)
  if [ "$workers" -gt 1 ]; then
    # Each worker writes its log as fuzz-N.log into the folder it starts in.
    (cd "$logs" && "$build/fuzz/fuzz_$h" "$corpus" "${limit[@]}" "${opts[@]}" \
      -jobs="$workers" -workers="$workers") >"$work/$h.log" 2>&1 || rc=$?
    cat "$logs"/fuzz-*.log >>"$work/$h.log" 2>/dev/null || true
    n=$(cat "$logs"/fuzz-*.log 2>/dev/null | sed -n 's/^stat::number_of_executed_units: *//p' |
      awk '{ s += $1 } END { if (NR) print s }')
  else
    "$build/fuzz/fuzz_$h" "$corpus" "${limit[@]}" "${opts[@]}" 2>"$work/$h.log" || rc=$?
    n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$h.log" | tail -n 1)
  fi
  local secs=$((SECONDS - start))
  echo "== $h: ${n:-?} Eingaben in $secs s ($(( ${n:-0} / (secs > 0 ? secs : 1) )) je s), Exit-Code $rc"
  [ "$rc" -eq 0 ] || tail -5 "$work/$h.log"
  return "$rc"
}

status=0
running=0
for h in "${harnesses[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  fuzz_one "$h" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
for h in "${harnesses[@]}"; do
  ls "$work/findings/$h" 2>/dev/null | grep -E "crash|leak|timeout|oom" && status=1
done
exit $status
