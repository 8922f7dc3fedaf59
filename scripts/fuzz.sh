#!/usr/bin/env bash
# Fuzzes every reader of outside input with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer).
#
#   bash scripts/fuzz.sh [MINUTES]        (default 60 minutes for all harnesses together)
#
# TALP_FUZZ_HARNESSES limits the run to the harnesses named (blank-separated), which then share the
# time.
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
minutes="${1:-60}"
work="${TALP_FUZZ_DIR:-/tmp/talp-fuzz}"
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
    *) [ -d "fuzz/seeds/$1" ] && find "fuzz/seeds/$1" -type f ;;
  esac
  [ -d "fuzz/reproducers/$1" ] && find "fuzz/reproducers/$1" -type f
  return 0
}

share=$(( minutes * 60 / ${#harnesses[@]} ))
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1"
export TALP_FONT_DIR=/usr/share/fonts/truetype/dejavu
status=0
for h in "${harnesses[@]}"; do
  corpus="$work/corpus/$h"
  # Findings of an earlier run are gone once mended (their inputs are kept in fuzz/reproducers).
  rm -rf "$work/findings/$h"
  mkdir -p "$corpus" "$work/findings/$h"
  seeds "$h" | while read -r s; do cp "$s" "$corpus/" 2>/dev/null || true; done
  echo "== $h: $share s"
  if ! "$build/fuzz/fuzz_$h" "$corpus" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -artifact_prefix="$work/findings/$h/" -print_final_stats=1 \
        2>"$work/$h.log"; then
    status=1
  fi
  grep -E "^(Done|stat::number_of_executed_units)" "$work/$h.log" || tail -5 "$work/$h.log"
done
for h in "${harnesses[@]}"; do
  ls "$work/findings/$h" 2>/dev/null | grep -E "crash|leak|timeout|oom" && status=1
done
exit $status
