#!/usr/bin/env bash
# Installs every Debian 12 package that building, the demo and the tests need.
set -euo pipefail
[ "$(id -u)" = 0 ] && sudo= || sudo=sudo
export DEBIAN_FRONTEND=noninteractive
packages=(
  build-essential cmake ninja-build pkg-config file
  libgtest-dev libgmock-dev googletest libbenchmark-dev valgrind strace locales
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev fonts-dejavu-core
  xvfb xauth openbox xdotool wmctrl x11-utils x11-apps imagemagick
  g++-mingw-w64-i686 mingw-w64-tools wine wine32:i386
  clang-14 libclang-rt-14-dev
)
$sudo dpkg --add-architecture i386
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${packages[@]}"
