#!/usr/bin/env bash
# Unpacks the single-threaded OpenBLAS into the build folder (not installed over the system's
# LAPACK), for build/bench/fempl_dpbsv_bench, which loads it from there at run time.
#   bash scripts/bench-openblas.sh [build folder]      (default: build)
set -euo pipefail
build="${1:-build}"
ziel="$build/openblas"
mkdir -p "$ziel"
cd "$ziel"
rm -f libopenblas0-serial_*.deb
apt-get download libopenblas0-serial
rm -rf root
dpkg -x libopenblas0-serial_*.deb root
ls "$PWD"/root/usr/lib/x86_64-linux-gnu/openblas-serial/libopenblas.so.0
