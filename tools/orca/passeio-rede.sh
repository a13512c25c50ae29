#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A walk by keys only through module 5 and the converter, with the Orca
# screen reader speaking into a text file: what a blind student hears in the
# network window (its groups and drop-downs, a calculation and its results),
# in the arrangement database and its editor (a few cells of the matrix) and
# in the converter (a conversion). Prints, step by step, the keys pressed and
# what Orca said. Run by hand: it needs Orca and an X server, so no CI runs it.
#
#    tools/orca/passeio-rede.sh [program] [work-dir]
#
# program: the Quelvar to start (default build/bin/Quelvar of this tree);
# work-dir: where the desktop keeps its files (default PASSEIO_DIR, else a new
# temporary folder).
# ORCA_DESKTOP names the script that starts the headless desktop
# (default /work/shared/tools/orca-desktop.sh). Nothing is saved: the walk
# leaves the arrangement database with "Não".
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
desktop="${ORCA_DESKTOP:-/work/shared/tools/orca-desktop.sh}"
programa="${1:-$raiz/build/bin/Quelvar}"
dir="${2:-${PASSEIO_DIR:-$(mktemp -d /tmp/passeio-rede.XXXXXX)}}"
[ -x "$desktop" ] || { echo "no desktop script at $desktop (set ORCA_DESKTOP)" >&2; exit 2; }
[ -x "$programa" ] || { echo "no program at $programa" >&2; exit 2; }

"$desktop" start "$dir" >/dev/null
trap '"$desktop" stop "$dir" >/dev/null 2>&1 || true' EXIT
falado="$dir/spoken.txt"

# Waits for Orca to start speaking (at most 8 s: a window full of values
# keeps it busy a while) and then until its speech has not grown for 1.5 s
# (at most 20 s in all), then prints what it said since line $1; $2 is the
# size of the speech file when the key was pressed.
assenta() {
  local antes=$1 inicial=$2 tamanho parado=0 passos=0 agora
  tamanho=$(stat -c %s "$falado")
  while [ "$tamanho" = "$inicial" ] && [ "$passos" -lt 32 ]; do
    sleep 0.25
    passos=$((passos + 1))
    tamanho=$(stat -c %s "$falado")
  done
  while [ "$parado" -lt 6 ] && [ "$passos" -lt 80 ]; do
    sleep 0.25
    passos=$((passos + 1))
    agora=$(stat -c %s "$falado")
    if [ "$agora" = "$tamanho" ]; then parado=$((parado + 1)); else parado=0; tamanho=$agora; fi
  done
  tail -n +"$((antes + 1))" "$falado" | sed 's/^/    /'
}

# envia key|type WHAT SHOWN: presses the key (or types the text), prints
# SHOWN and then what Orca said once its speech has settled.
envia() {
  local antes bytes
  antes=$(wc -l <"$falado")
  bytes=$(stat -c %s "$falado")
  "$desktop" "$1" "$dir" -s 0 "$2" >/dev/null
  echo "  [$3]"
  assenta "$antes" "$bytes"
}

# passo "what the student does" KEY...: presses the keys one at a time, each
# after the speech of the one before has settled.
passo() {
  echo "## $1"
  shift
  local tecla
  for tecla in "$@"; do
    envia key "$tecla" "$tecla"
  done
}

# digita "what" TEXT: types the text, then waits for the speech.
digita() {
  echo "## $1"
  envia type "$2" "digita \"$2\""
}

inicio=$(wc -l <"$falado")
bytes=$(stat -c %s "$falado")
"$desktop" run "$dir" "$programa" >/dev/null
echo "## O programa abre"
assenta "$inicio" "$bytes"

passo "Tab na janela principal" Tab Tab

passo "Módulo 5 pelo menu: Alt+D, C" alt+d c
passo "Muda a sequência e volta" Down Up
passo "Gerador, ligação da carga" Tab Tab Tab
passo "Impedâncias da carga: R de ZA" Tab
digita "R de ZA" "10"
passo "X de ZA, R de ZB" Tab Tab
digita "R de ZB" "10"
passo "X de ZB, R de ZC" Tab Tab
digita "R de ZC" "10"
passo "Wattímetros: W1" Tab Tab
passo "Muda W1" Down
passo "W2, fase comum, trechos" Tab Tab Tab
passo "Botões da rede, comprimento" Tab Tab Tab Tab
digita "Comprimento do trecho" "2"
passo "Arranjo: o primeiro" Tab Down
passo "Matriz do trecho" Tab Tab
passo "Insere o trecho (Alt+I) e calcula (Ctrl+R)" alt+i ctrl+r
passo "Resultados: primeiro valor, fecha (Ctrl+W)" Tab ctrl+w

passo "Base de dados (Ctrl+B), à grade" ctrl+b Tab
passo "Células da grade" Down Right
passo "Edita o arranjo selecionado (F2)" F2
passo "Até a matriz de impedâncias" Tab Tab Tab Tab Tab Tab
passo "Células da matriz" Tab Tab Down Right
passo "Cancela a edição, fecha a base sem gravar" Escape ctrl+w alt+n

passo "Fecha a rede; conversor pelo menu: Alt+C" ctrl+w alt+c
digita "Sequência de origem: A, módulo" "100"
passo "A, fase" Tab
digita "A, fase" "0"
passo "B, módulo" Tab
digita "B, módulo" "100"
passo "B, fase" Tab
digita "B, fase" "-120"
passo "C, módulo" Tab
digita "C, módulo" "100"
passo "C, fase" Tab
digita "C, fase" "120"
passo "Adiante até as componentes de destino" Tab Tab
passo "Converte (Ctrl+R)" ctrl+r
passo "Fecha o diagrama (Esc)" Escape
