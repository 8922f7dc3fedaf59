#!/usr/bin/env bash
# The program uses its libraries through their public interfaces, linked as the system ships them:
# the built program names libcairo, libfreetype and libstdc++ as shared libraries it needs, defines
# no __wrap_ or __real_ symbol, and no CMake file of the tree asks the linker to --wrap a symbol.
#
#   scripts/check-linking.sh PROGRAM SOURCE-TREE
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: check-linking.sh PROGRAM SOURCE-TREE" >&2; exit 2; }
programm=$1 quelle=$2
fehler=0
needed=$(readelf -d "$programm" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for lib in libcairo.so libfreetype.so libstdc++.so; do
  grep -q "^$lib" <<<"$needed" || { echo "$programm: $lib is not linked as a shared library"; fehler=1; }
done
if nm "$programm" | grep -E ' (__wrap_|__real_)' | head -n 5 | grep .; then
  echo "$programm: defines or refers to symbols of a linker wrap"
  fehler=1
fi
if grep -rn --include=CMakeLists.txt --include='*.cmake' -e '--wrap' "$quelle" | grep -v "/build"; then
  echo "a CMake file asks the linker to wrap a symbol"
  fehler=1
fi
[ $fehler -eq 0 ] && echo "linking: cairo, FreeType and the C++ runtime are the system's shared libraries, no wraps"
exit $fehler
