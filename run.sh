#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program (only what it needs: no tests,
# no benchmarks) and starts it.
set -euo pipefail
QV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$QV_ROOT/tools/deps.sh"
qv_install_deps
echo "Quelvar: compilando o programa em build/ (somente o que ele usa) e em seguida abrindo-o..."
qv_configure build >/dev/null
cmake --build "$QV_ROOT/build" --target Quelvar --parallel "$(nproc)"
# The embedded browser's sandbox refuses to run as root.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
exec "$QV_ROOT/build/bin/Quelvar" "$@"
