#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that the build, the tests and the benchmarks
# need, when any of them is missing (clang with its sanitizer and libFuzzer
# runtimes and llvm's symbolizer for the sanitizer and fuzz builds of
# .ci/run; rsvg-convert for the icons; dpkg-dev and file for the Debian
# package's Depends; the validators and binutils for the install test;
# lintian, Debian's package checker, for the package and the manual page;
# reuse, for the licence of every file).
# Sourced by run.sh and test.sh.
QV_PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-webengine-dev qt6-tools-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libeigen3-dev
  python3 xxd locales-all
  fonts-liberation qt6-translations-l10n qt6-gtk-platformtheme
  clang libclang-rt-14-dev llvm
  librsvg2-bin dpkg-dev file binutils desktop-file-utils appstream lintian man-db reuse
)
qv_install_deps() {
  local missing=()
  for p in "${QV_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}
# Configures the folder $1 as the developers build, every warning an error
# (extra CMake arguments follow).
qv_configure() {
  local dir="$1"; shift
  cmake -S "$QV_ROOT" -B "$QV_ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_WERROR=ON "$@"
}
# Configures and builds into the folder $1 (extra CMake arguments follow).
qv_build() {
  local dir="$1"; shift
  qv_configure "$dir" "$@"
  cmake --build "$QV_ROOT/$dir" --parallel "$(nproc)"
}
