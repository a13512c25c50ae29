#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every Orca walk in turn, each on a headless desktop of its own: two
# exercises (modules 1 and 3), module 5 with its database, editor and the
# converter, and the user manual, in the viewer and in the desktop's browser.
# What Orca said goes to standard output, walk by walk. Run by hand (it needs
# Orca, an X server and, for the manual, a browser), not by the CI:
#
#    tools/orca/passeio.sh [program]
#
# ORCA_DESKTOP names the headless desktop's script (default
# /work/shared/tools/orca-desktop.sh); each walk's header says what else it
# reads. The walks wait for Orca's speech to settle after every key.
set -euo pipefail
aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
falhas=0
for passeio in exercicios rede manual; do
  echo "##### $passeio"
  env -u PASSEIO_DIR "$aqui/passeio-$passeio.sh" "$@" || { echo "(walk $passeio failed)"; falhas=1; }
done
exit "$falhas"
