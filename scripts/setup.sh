#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine (run as root or with sudo).
# One dpkg-query call asks for every package at once; apt-get runs only when one is missing.
set -euo pipefail
pkgs=(cmake ninja-build g++ ccache pkg-config python3 googletest libgtest-dev libgmock-dev libbenchmark-dev
      libcminpack-dev liblapack-dev libfreetype-dev fonts-dejavu-core libcairo2-dev poppler-utils clang-format-14
      libsdl2-dev xvfb xauth xdotool x11-apps x11-utils openbox)
# A package dpkg does not know is named on standard error and left out of the answer; it is
# missing like one that is known but not installed.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${pkgs[@]}" 2>/dev/null |
  awk '$2 == "install" && $3 == "ok" && $4 == "installed" { print $1 }' || true)
missing=()
for p in "${pkgs[@]}"; do
  grep -qxF -- "$p" <<<"$installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup.sh: es fehlen ${missing[*]}; sie werden mit apt-get installiert." >&2
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
