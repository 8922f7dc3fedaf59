#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine (run as root or with sudo).
set -euo pipefail
pkgs=(cmake ninja-build g++ ccache googletest libgtest-dev libgmock-dev libbenchmark-dev
      libcminpack-dev liblapack-dev libfreetype-dev fonts-dejavu-core libcairo2-dev poppler-utils clang-format-14
      libsdl2-dev xvfb xauth xdotool x11-apps)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
