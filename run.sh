#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
QV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$QV_ROOT/tools/deps.sh"
qv_install_deps
qv_build build
# The embedded browser's sandbox refuses to run as root.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
exec "$QV_ROOT/build/bin/Quelvar" "$@"
