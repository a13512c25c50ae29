#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A walk through two exercises by keys only, with the Orca screen reader
# speaking into a text file: what a blind student hears. Run by hand (it needs
# Orca and an X server), not by the CI:
#
#    tools/orca/passeio-exercicios.sh [program]
#
# program defaults to build/bin/Quelvar beside this script's tree; the
# headless desktop is ORCA_DESKTOP (default /work/shared/tools/orca-desktop.sh).
# Module 1 ("Ligação Estrela" > "Relações entre tensões e correntes"): the
# results once with every answer blank, then one right answer (copied from the
# computed column), one wrong and the others blank; the phasor window and Esc
# back; then "Relações entre tensões de fase e de linha": a check and a change
# of the phase sequence, with the list closed and in the open list. Module 3
# ("Relações entre grandezas de base"): the same answers and the same changes
# of the system's type. Each step prints the keys
# pressed and what Orca said after them; the whole speech is kept in
# $PASSEIO_DIR/spoken.txt (default: a new temporary folder).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
desktop="${ORCA_DESKTOP:-/work/shared/tools/orca-desktop.sh}"
programa="${1:-$raiz/build/bin/Quelvar}"
[ -x "$desktop" ] || { echo "no desktop script at $desktop (set ORCA_DESKTOP)" >&2; exit 2; }
[ -x "$programa" ] || { echo "no program at $programa" >&2; exit 2; }
dir="${PASSEIO_DIR:-$(mktemp -d /tmp/passeio-orca.XXXXXX)}"
falado="$dir/spoken.txt"

"$desktop" start "$dir" >/dev/null
trap '"$desktop" stop "$dir" >/dev/null' EXIT

# Waits until Orca has said nothing new for 1.5 s (at most 30 s in all).
assenta() {
  local antes agora parado=0 total=0
  antes=$(stat -c %s "$falado")
  while [ "$parado" -lt 15 ] && [ "$total" -lt 300 ]; do
    sleep 0.1
    agora=$(stat -c %s "$falado")
    if [ "$agora" = "$antes" ]; then parado=$((parado + 1)); else parado=0; antes=$agora; fi
    total=$((total + 1))
  done
}

# Presses the keys one by one (xdotool names), each after Orca has settled,
# and prints what Orca said after each.
tecla() {
  local k n
  for k in "$@"; do
    n=$(wc -l <"$falado")
    "$desktop" key "$dir" -s 0 "$k" >/dev/null
    assenta
    echo "[$k]"
    tail -n +"$((n + 1))" "$falado" | sed 's/^/    /'
  done
}

# Types a text into the focused control and prints what Orca said.
digita() {
  local n
  n=$(wc -l <"$falado")
  "$desktop" type "$dir" -s 0 "$1" >/dev/null
  assenta
  echo "[digita \"$1\"]"
  tail -n +"$((n + 1))" "$falado" | sed 's/^/    /'
}

# Presses the key until Orca's last words match the pattern (at most max times).
ate_ouvir() {
  local padrao=$1 k=$2 max=$3 n i
  for ((i = 0; i < max; i++)); do
    n=$(wc -l <"$falado")
    tecla "$k"
    tail -n +"$((n + 1))" "$falado" | grep -qiE -- "$padrao" && return 0
  done
  echo "    (não ouvi \"$padrao\" após $max vezes $k)"
}

passo() { echo; echo "=== $*"; }

# The key that moves a list of the items $1 and $2 off the one Orca said
# last; both keys, one after the other, where Orca said neither.
outro_item() {
  if tail -n 3 "$falado" | grep -q -- "$2"; then echo Up
  elif tail -n 3 "$falado" | grep -q -- "$1"; then echo Down
  else echo Down Up; fi
}

# From an answer of a checked exercise: back to its list of the items $1 and
# $2 and a change with the list closed (answers were there), Tab to an answer
# (cleared) and type in it, back to the list and a change in the open list.
muda_lista() {
  passo "a lista, mudada com a lista fechada"
  ate_ouvir "combo|caixa de combina" shift+Tab 12
  # shellcheck disable=SC2046
  tecla $(outro_item "$1" "$2")
  passo "a resposta apagada; uma nova"
  tecla Tab
  tail -n 4 "$falado" | grep -qiE "read only|somente leitura" && ate_editavel
  digita 1
  passo "a lista, mudada na lista aberta"
  ate_ouvir "combo|caixa de combina" shift+Tab 12
  # shellcheck disable=SC2046
  tecla alt+Down $(outro_item "$1" "$2") Return
}

# Presses Tab until Orca reads an edit that is not read only (at most 12 times).
ate_editavel() {
  local n i
  for ((i = 0; i < 12; i++)); do
    n=$(wc -l <"$falado")
    tecla Tab
    tail -n +"$((n + 1))" "$falado" | grep -qiE "read only|somente leitura" || return 0
  done
}

# The answers of an open exercise: the first answer takes the value of the
# computed cell that Tab reaches after `ate` presses, the next answer that
# Tab reaches is wrong, every other one is blank.
responde() {
  local ate=$1 i
  passo "resultados com todas as respostas em branco (Ctrl+R)"
  tecla ctrl+r
  [ "${2:-}" = fasores ] && { passo "de volta da janela de fasores"; tecla Escape; }
  passo "uma resposta certa (copiada do valor calculado), uma errada, as outras em branco"
  for ((i = 0; i < ate; i++)); do tecla Tab; done
  tecla ctrl+a ctrl+c
  for ((i = 0; i < ate; i++)); do tecla shift+Tab; done
  tecla ctrl+v
  ate_editavel
  digita 1
  passo "resultados (Ctrl+R)"
  tecla ctrl+r
  [ "${2:-}" = fasores ] && { passo "de volta da janela de fasores"; tecla Escape; }
  return 0
}

"$desktop" run "$dir" "$programa" >/dev/null
assenta
passo "início"
sed 's/^/    /' "$falado"

passo "módulo 1: Ligação Estrela > Relações entre tensões e correntes"
tecla F10 e c
responde 2 fasores
passo "nomes e valores de uma linha"
tecla shift+Tab Tab Tab Tab
tecla ctrl+w

passo "módulo 1: Ligação Estrela > Relações entre tensões de fase e de linha"
tecla F10 e f
responde 2 fasores
muda_lista DIRETA INVERSA
tecla ctrl+w

passo "módulo 3: Valores PU > Relações entre grandezas de base"
tecla F10 Right r
responde 1
muda_lista MONOFÁSICO TRIFÁSICO
tecla ctrl+w

passo "fim: tudo o que o Orca disse está em $falado"
