#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target registered in a build made with -DQV_FUZZ=ON for a
# fixed time each, and fails when any of them finds something (a crash, a
# broken promise, a leak, undefined behaviour, a hang or a runaway memory).
#
#    tools/fuzz.sh <build-dir> <seconds>
#
# Each target starts from its seed corpus, read only; the inputs it finds go
# to <build-dir>/fuzz/work/<name>/ and what it finds to
# <build-dir>/fuzz/findings/. A table of the runs each target did is printed
# at the end and kept in <build-dir>/fuzz/runs.txt.
set -uo pipefail
if [ $# -ne 2 ]; then
  echo "uso: $0 <build-dir> <seconds>" >&2
  exit 2
fi
build="$(cd "$1" && pwd)"
segundos="$2"
lista="$build/fuzz/targets.txt"
if [ ! -f "$lista" ]; then
  echo "$lista not found: configure with -DQV_FUZZ=ON and build the target qv_fuzz" >&2
  exit 2
fi
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$raiz/tools/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export QT_QPA_PLATFORM=offscreen
# The targets' scratch folders: in memory where the machine has it (the safe
# save syncs every file it writes, which a disk would make the bulk of each
# run), else inside the build; removed at the end even when a finding ended a
# target before it removed its own.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR="$(mktemp -d /dev/shm/qv_fuzz.XXXXXX)"
else
  export TMPDIR="$build/fuzz/tmp"
  rm -rf "$TMPDIR"
  mkdir -p "$TMPDIR"
fi
trap 'rm -rf "$TMPDIR"' EXIT

rm -rf "$build/fuzz/findings"
mkdir -p "$build/fuzz/findings" "$build/fuzz/logs"
tabela="$build/fuzz/runs.txt"
printf '%-40s %10s %8s %s\n' target runs seconds result > "$tabela"
# One target: its run, its line of the table in <build>/fuzz/logs/<name>.res.
roda() {
  local nome="$1" corpus="$2"
  local exe="$build/fuzz/$nome" res="$build/fuzz/logs/$nome.res"
  if [ ! -x "$exe" ]; then
    echo "$nome: $exe was not built" >&2
    printf '%-40s %10s %8s %s\n' "$nome" - - "not built" > "$res"
    return
  fi
  local trabalho="$build/fuzz/work/$nome"
  mkdir -p "$trabalho"
  local log="$build/fuzz/logs/$nome.log"
  echo "== $nome ($segundos s, seeds in $corpus)"
  local inicio fim rc runs resultado
  inicio=$(date +%s)
  "$exe" -max_total_time="$segundos" -error_exitcode=77 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz/findings/$nome-" \
    "$trabalho" "$corpus" > "$log" 2>&1
  rc=$?
  fim=$(date +%s)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    resultado=ok
  else
    resultado="FINDING (exit $rc, see $log)"
    tail -40 "$log"
  fi
  printf '%-40s %10s %8s %s\n' "$nome" "${runs:--}" "$((fim - inicio))" "$resultado" > "$res"
}

# The targets run side by side, one a core: each has its own time, so the
# pass takes the targets' time divided by the cores.
rm -f "$build"/fuzz/logs/*.res
paralelos="$(nproc)"
while IFS='=' read -r nome corpus; do
  [ -z "$nome" ] && continue
  while [ "$(jobs -rp | wc -l)" -ge "$paralelos" ]; do
    wait -n
  done
  roda "$nome" "$corpus" &
done < "$lista"
wait
falhas=0
while IFS='=' read -r nome corpus; do
  [ -z "$nome" ] && continue
  res="$build/fuzz/logs/$nome.res"
  if [ -f "$res" ]; then
    cat "$res" >> "$tabela"
    grep -q ' ok$' "$res" || falhas=$((falhas + 1))
  else
    printf '%-40s %10s %8s %s\n' "$nome" - - "did not run" >> "$tabela"
    falhas=$((falhas + 1))
  fi
done < "$lista"
cat "$tabela"
if [ "$falhas" -ne 0 ]; then
  echo "fuzzing: $falhas target(s) found something" >&2
  exit 1
fi
