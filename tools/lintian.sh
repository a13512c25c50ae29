#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's package checker on a built package: fails on any error or warning
# (E: or W:); the notes (I:) are shown and pass.
#   tools/lintian.sh <package.deb>
set -euo pipefail
deb="$1"
[ -f "$deb" ] || { echo "no package $deb" >&2; exit 1; }
# lintian's own answer, and the tags read from its report, so that a tag of a
# level its version does not fail on is still caught.
saida="$(lintian --display-info --fail-on error,warning "$deb" 2>&1)" && rc=0 || rc=$?
[ -n "$saida" ] && echo "$saida"
if [ "$rc" -ne 0 ] || grep -qE '^[EW]: ' <<<"$saida"; then
   echo "lintian: $deb has errors or warnings (status $rc)" >&2
   exit 1
fi
echo "lintian: $deb passes (no E: or W:)"
