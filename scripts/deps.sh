#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; only
# what is missing, so a prepared machine is left alone.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libbenchmark-dev
  libzint-dev
  fonts-noto-ui-core fonts-dejavu-core fonts-liberation2 fonts-wine
  xvfb xauth libx11-dev
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
