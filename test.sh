#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
QV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$QV_ROOT/tools/deps.sh"
qv_install_deps
dir="${QV_BUILD_DIR:-build}"
qv_build "$dir" ${QV_CMAKE_ARGS:-}
export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
ctest --test-dir "$QV_ROOT/$dir" --output-on-failure --parallel "$(nproc)" --timeout 300
