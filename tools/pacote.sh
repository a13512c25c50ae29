#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a built package must hold, beyond what lintian checks (run by .ci/run
# after it):
#   tools/pacote.sh <package.deb>
# - the program and its libraries (in their own folder under the multiarch
#   one), the data, the desktop file, the licence, the change log, and the
#   manual pages: the English one in man1 (an English page: its sections
#   named in English), the Portuguese one under pt_BR;
# - no test program, and no empty folder (lintian only notes one);
# - Depends that bring in Qt and what the program loads by name;
# - an English Description: no Portuguese letter or word in it.
# Every fault is listed; the status is 1 when there is any.
set -uo pipefail
deb="$1"
[ -f "$deb" ] || { echo "no package $deb" >&2; exit 1; }

falhas=0
falha() {
   echo "FALHA: $deb: $*" >&2
   falhas=$((falhas + 1))
}
raiz="$(mktemp -d /tmp/qv-pacote.XXXXXX)"
trap 'rm -rf "$raiz"' EXIT
dpkg-deb -c "$deb" >"$raiz/conteudo.txt" || { falha "dpkg-deb cannot list it"; exit 1; }
dpkg-deb -x "$deb" "$raiz/arvore" || { falha "dpkg-deb cannot unpack it"; exit 1; }

multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
for f in ./usr/bin/Quelvar "./usr/lib/$multiarch/quelvar/libQV_Help.so" \
   "./usr/lib/$multiarch/quelvar/libQV_HelpWeb.so" \
   ./usr/share/quelvar/Dat/Arranjo.csv ./usr/share/applications/org.quelvar.Quelvar.desktop \
   ./usr/share/doc/quelvar/copyright ./usr/share/doc/quelvar/changelog.gz \
   ./usr/share/man/man1/Quelvar.1.gz ./usr/share/man/pt_BR/man1/Quelvar.1.gz; do
   grep -q " $f\$" "$raiz/conteudo.txt" || falha "lacks $f"
done
if grep -E '_test|_bench|QV_AjudaInstalada' "$raiz/conteudo.txt"; then
   falha "holds test programs"
fi

# The English page, in the folder man reads for every language but those it
# holds a translation for.
manual="$raiz/arvore/usr/share/man/man1/Quelvar.1.gz"
if [ -f "$manual" ]; then
   for secao in NAME SYNOPSIS DESCRIPTION FILES; do
      zcat "$manual" | grep -q "^\\.SH \"\\?$secao" || falha "man1/Quelvar.1 has no section $secao: not the English page"
   done
fi

# A folder with nothing in it is no part of the program: what the program
# needs, it makes.
vazias="$(cd "$raiz/arvore" && find . -type d -empty | sort)"
if [ -n "$vazias" ]; then
   falha "$(wc -l <<<"$vazias") empty folders:"
   sed 's/^/   /' <<<"$vazias" >&2
fi

depends="$(dpkg-deb -f "$deb" Depends)"
for p in libqt6widgets6 libqt6svg6 libxcursor1 fonts-liberation; do
   grep -qE "(^|, |\| )$p( |,|\$)" <<<"$depends" || falha "does not depend on $p: $depends"
done

# The distribution's package lists are in English; a Portuguese letter or
# one of the language's commonest words gives the old description away.
descricao="$(dpkg-deb -f "$deb" Description)"
[ -n "$descricao" ] || falha "has no Description"
portugues="$(LC_ALL=C.UTF-8 grep -noE '[áàâãçéêíóôõúÁÀÂÃÇÉÊÍÓÔÕÚ]|\b(de|da|das|dos|um|uma|com|para|que|não|são|é|os|ao|nas|nos|pela|pelo)\b' <<<"$descricao" | head -n 5)"
[ -z "$portugues" ] || falha "the Description is not in English (line:text $(tr '\n' ' ' <<<"$portugues")): $descricao"

[ "$falhas" -eq 0 ] || { echo "$deb: $falhas fault(s)" >&2; exit 1; }
echo "$deb: contents, Depends, Description and manual pages: ok"
