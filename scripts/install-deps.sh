#!/usr/bin/env bash
# Installs the Debian 12 packages of one set, and touches nothing when every one of them is
# installed already:
#   scripts/install-deps.sh [demo|release|test|desktops]
#     demo      building and running the Linux window (scripts/demo.sh)
#     release   building the three packages from a clean export (scripts/release.sh)
#     test      everything (the default): the demo's, the release's, the tests', the Windows
#               cross build with Wine's 32-bit half, the proofs, the style checks, the
#               packages' checks, signing and the fresh-system install
#     desktops  the test set and KDE's and GNOME's window managers (scripts/test-desktops.sh)
set -euo pipefail

demo_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev fonts-dejavu-core
)
release_packages=(
  "${demo_packages[@]}" git file g++-mingw-w64-i686 mingw-w64-tools
)
test_packages=(
  "${release_packages[@]}"
  libgtest-dev libgmock-dev googletest libbenchmark-dev valgrind strace locales procps
  xvfb xauth openbox xfwm4 twm dbus-daemon dbus-x11 xdotool wmctrl x11-utils x11-apps imagemagick
  tesseract-ocr tesseract-ocr-eng python3-pyatspi
  libxrandr-dev
  wine wine32:i386 osslsigncode openssl
  clang-14 libclang-rt-14-dev clang-format shellcheck
  lintian debootstrap
  unicode-data
)
desktops_packages=("${test_packages[@]}" kwin-x11 mutter)

set_name=${1:-test}
case $set_name in
  demo) packages=("${demo_packages[@]}") ;;
  release) packages=("${release_packages[@]}") ;;
  test) packages=("${test_packages[@]}") ;;
  desktops) packages=("${desktops_packages[@]}") ;;
  *)
    echo "usage: scripts/install-deps.sh [demo|release|test|desktops]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null)" = 'ii ' ] ||
    missing+=("$package")
done
if [ ${#missing[@]} = 0 ]; then
  echo "install-deps: every package of the $set_name set is installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
[ "$(id -u)" = 0 ] && sudo= || sudo=sudo
export DEBIAN_FRONTEND=noninteractive
# apt's output is kept, and printed only when a step fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
apt_quietly() {
  $sudo "$@" >>"$log" 2>&1 || { cat "$log"; echo "install-deps: failed: $*" >&2; exit 1; }
}
# Wine runs the 32-bit Windows program with its i386 half.
[ "$set_name" = demo ] || apt_quietly dpkg --add-architecture i386
apt_quietly apt-get -o DPkg::Lock::Timeout=900 update
apt_quietly apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
echo "install-deps: installed"
