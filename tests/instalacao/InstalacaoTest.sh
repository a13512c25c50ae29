#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks it as a new user
# would meet it:
#   InstalacaoTest.sh <build> <sources> <bindir> <libdir> <datadir> <share> <libs from bin>
#                     <docdir> <mandir> <version>
# - the layout: the program, its private libraries and the browser module,
#   nothing else that runs; run paths relative to each file; every library
#   found inside the prefix; the shipped data, desktop file, icons and
#   metainfo with the program's licence; the licence (copyright), the change
#   log and the manual pages (English, and Portuguese under pt_BR);
# - the installed program answers --version and --help, and refuses an
#   unknown option, without a display and without Qt's platform; fails
#   with status 1 when that answer cannot be written; started without a
#   display, says so and ends with status 1;
# - the installed program, started headless by a user who cannot write the
#   prefix (nobody when run as root, else this user on a prefix made
#   read-only), stays up and ends cleanly on SIGTERM;
# - the help opens from the installed libraries (the helper program
#   QV_AjudaInstalada, installed only here).
# The checks marked "per-user base" need the per-user base directory: an
# installed program that cannot write its prefix keeps its data in
# $XDG_DATA_HOME/Quelvar (default ~/.local/share/Quelvar).
set -uo pipefail
build="$1" fontes="$2" bindir="$3" libdir="$4" dados="$5" share="$6" libsrel="$7"
docdir="$8" mandir="$9" versao="${10}"
id=org.quelvar.Quelvar

falhas=0
falha() {
   echo "FALHA: $*" >&2
   falhas=$((falhas + 1))
}

raiz="$(mktemp -d /tmp/qv-instalacao.XXXXXX)"
limpa() {
   chmod -R u+w "$raiz" 2>/dev/null
   rm -rf "$raiz"
}
trap limpa EXIT
# Readable by the user who runs the program, writable only by the owner.
chmod 755 "$raiz"
p="$raiz/prefixo"

# ---- the install -------------------------------------------------------------------
cmake --install "$build" --prefix "$p" >"$raiz/install.log" || {
   cat "$raiz/install.log" >&2
   echo "FALHA: cmake --install" >&2
   exit 1
}
# The default install holds one program.
programas="$(ls "$p/$bindir")"
[ "$programas" = "Quelvar" ] || falha "$bindir holds more than the program: $programas"
cmake --install "$build" --prefix "$p" --component QV_Teste >>"$raiz/install.log" ||
   falha "the test component did not install"

# ---- what runs: names, run paths, libraries ----------------------------------------
mapfile -t elfs < <(find "$p" -type f -exec sh -c 'head -c 4 "$1" | grep -q "ELF" && echo "$1"' _ {} \;)
[ "${#elfs[@]}" -gt 0 ] || falha "no program or library installed"
for f in "${elfs[@]}"; do
   rel="${f#"$p"/}"
   case "$rel" in
   "$bindir/Quelvar" | "$bindir/QV_AjudaInstalada" | "$libdir"/libQV_*.so) ;;
   *) falha "a file that runs outside the program's places: $rel" ;;
   esac
   case "$rel" in
   *_test* | *_bench* | *Fuzz* | *Sonda*) falha "a test, benchmark or fuzz program installed: $rel" ;;
   esac
   readelf -d "$f" | grep -q '(RPATH)' && falha "$rel has an RPATH (not a RUNPATH)"
   runpath="$(readelf -d "$f" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')"
   case "$rel" in
   "$bindir"/*) esperado="\$ORIGIN/$libsrel" ;;
   *) esperado="\$ORIGIN" ;;
   esac
   [ "$runpath" = "$esperado" ] || falha "$rel: RUNPATH '$runpath', expected '$esperado'"
   case "$runpath" in *"$build"* | /* | *:/*) falha "$rel: RUNPATH names an absolute folder" ;; esac
   ldd "$f" >"$raiz/ldd.txt" 2>&1 || falha "ldd failed on $rel"
   grep -q "not found" "$raiz/ldd.txt" && falha "$rel: a library is not found: $(grep 'not found' "$raiz/ldd.txt")"
   while read -r nome _ caminho _; do
      caminho="$(realpath -m "$caminho")"
      case "$caminho" in
      "$p/$libdir/$nome") ;;
      *) falha "$rel: $nome resolves to '$caminho', not to the prefix" ;;
      esac
   done < <(grep -o 'libQV_[^ ]* => [^ ]*' "$raiz/ldd.txt")
done
for lib in QV_Nucleo QV_Funcao QV_Fasor QV_Arranjo QV_Geral QV_BDado QV_Cript QV_Help QV_HelpWeb \
   QV_Mod01 QV_Mod02 QV_Mod03 QV_Mod04 QV_Mod05; do
   [ -f "$p/$libdir/lib$lib.so" ] || falha "lib$lib.so is not in $libdir"
done

# ---- the shipped data ----------------------------------------------------------------
cmp -s "$fontes/data/Dat/Arranjo.csv" "$p/$dados/Dat/Arranjo.csv" ||
   falha "$dados/Dat/Arranjo.csv is not the shipped database"
# The study folders are made by the program as it needs them: only the files
# shipped in them are installed, and no folder of the install is empty.
( cd "$fontes/data" && find Estudos -type f ! -name .keep ) | while read -r f; do
   cmp -s "$fontes/data/$f" "$p/$dados/$f" || echo "$f"
done >"$raiz/faltam.txt"
[ -s "$raiz/faltam.txt" ] && falha "study files missing: $(tr '\n' ' ' <"$raiz/faltam.txt")"
find "$p" -type d -empty >"$raiz/vazias.txt"
[ -s "$raiz/vazias.txt" ] && falha "empty folders installed: $(tr '\n' ' ' <"$raiz/vazias.txt")"
n=0
while read -r doc; do
   n=$((n + 1))
   cmp -s "$build/Help/$doc" "$p/$dados/Help/$doc" || falha "help document missing: Help/$doc"
done < <(cd "$build/Help" && find . -type f | sed 's|^\./||')
[ "$n" -gt 0 ] || falha "the build has no help documents"

# ---- desktop integration ---------------------------------------------------------------
desktop="$p/$share/applications/$id.desktop"
metainfo="$p/$share/metainfo/$id.metainfo.xml"
if [ -f "$desktop" ]; then
   exec_="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
   [ -x "$p/$bindir/$exec_" ] || falha "the desktop file's Exec ('$exec_') is not the installed program"
   grep -qx "Icon=$id" "$desktop" || falha "the desktop file's Icon is not $id"
   if command -v desktop-file-validate >/dev/null; then
      desktop-file-validate "$desktop" || falha "desktop-file-validate refuses $id.desktop"
   fi
else
   falha "no $share/applications/$id.desktop"
fi
[ -f "$p/$share/icons/hicolor/scalable/apps/$id.svg" ] || falha "no scalable icon"
for n in 16 22 24 32 48 64 128 256; do
   png="$p/$share/icons/hicolor/${n}x${n}/apps/$id.png"
   file "$png" 2>/dev/null | grep -q "PNG image data, $n x $n," || falha "no ${n}x${n} PNG icon"
done
if [ -f "$metainfo" ]; then
   grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
      falha "the metainfo does not launch $id.desktop"
   if command -v appstreamcli >/dev/null; then
      appstreamcli validate --no-net "$metainfo" >"$raiz/as.txt" 2>&1 ||
         falha "appstreamcli refuses the metainfo: $(cat "$raiz/as.txt")"
   fi
   grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
      falha "the metainfo does not name the licence GPL-3.0-or-later"
else
   falha "no $share/metainfo/$id.metainfo.xml"
fi

# ---- the licence, the change log, the manual page -------------------------------------
copyright="$p/$docdir/copyright"
if [ -f "$copyright" ]; then
   head -n 1 "$copyright" |
      grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
      falha "$docdir/copyright is not in the machine-readable format"
   grep -qx "License: GPL-3.0-or-later" "$copyright" || falha "$docdir/copyright does not name GPL-3.0-or-later"
   grep -q "/usr/share/common-licenses/GPL-3" "$copyright" ||
      falha "$docdir/copyright does not point to the system's copy of the GPL"
else
   falha "no $docdir/copyright"
fi
gzip -t "$p/$docdir/changelog.gz" 2>/dev/null || falha "no compressed change log in $docdir"
zcat "$p/$docdir/changelog.gz" 2>/dev/null | head -n 1 | grep -q "^quelvar ($versao) " ||
   falha "the change log's newest entry is not version $versao"
# The English page in man1, its Portuguese translation under pt_BR; each
# tells the options and where the program keeps the student's files.
for pagina in "man1:NAME:FILES" "pt_BR/man1:NOME:ARQUIVOS"; do
   IFS=: read -r pasta nome arquivos <<<"$pagina"
   manual="$p/$mandir/$pasta/Quelvar.1.gz"
   if ! gzip -t "$manual" 2>/dev/null; then
      falha "no compressed manual page $mandir/$pasta/Quelvar.1.gz"
      continue
   fi
   zcat "$manual" | grep -q '^\.TH QUELVAR 1 .*"Quelvar '"$versao"'"' ||
      falha "$pasta/Quelvar.1 is not section 1 of Quelvar $versao"
   for secao in "$nome" "$arquivos"; do
      zcat "$manual" | grep -q "^\.SH \"\?$secao" || falha "$pasta/Quelvar.1 has no section $secao"
   done
   for texto in '\-\-version' '\-\-help' 'Quelvar/Quelvar.conf' '$XDG_DOCUMENTS_DIR/Quelvar/' \
      '~/.local/share/Quelvar/' '.novo\-<'; do
      zcat "$manual" | grep -qF -- "$texto" || falha "$pasta/Quelvar.1 does not tell $texto"
   done
   if command -v man >/dev/null; then
      avisos="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)"
      [ -z "$avisos" ] || falha "$pasta/Quelvar.1 does not format cleanly: $avisos"
   fi
done

# ---- the command line, on a terminal without a display -------------------------------
# No DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM: Qt would abort if the
# program made its application object.
terminal=(env -i PATH=/usr/bin:/bin HOME="$raiz" LANG=C.UTF-8 timeout 20)
"${terminal[@]}" "$p/$bindir/Quelvar" --version >"$raiz/versao.txt" 2>"$raiz/versao.err"
rc=$?
[ "$rc" -eq 0 ] || falha "Quelvar --version ended with status $rc: $(cat "$raiz/versao.err")"
[ "$(head -n 1 "$raiz/versao.txt")" = "Quelvar $versao" ] ||
   falha "Quelvar --version does not say 'Quelvar $versao': $(cat "$raiz/versao.txt")"
[ -s "$raiz/versao.err" ] && falha "Quelvar --version wrote on the standard error: $(cat "$raiz/versao.err")"
for opcao in --help -h; do
   "${terminal[@]}" "$p/$bindir/Quelvar" "$opcao" >"$raiz/ajuda-linha.txt" 2>"$raiz/ajuda-linha.err"
   rc=$?
   [ "$rc" -eq 0 ] || falha "Quelvar $opcao ended with status $rc: $(cat "$raiz/ajuda-linha.err")"
   grep -q "^Uso: Quelvar" "$raiz/ajuda-linha.txt" ||
      falha "Quelvar $opcao shows no usage: $(cat "$raiz/ajuda-linha.txt")"
   [ -s "$raiz/ajuda-linha.err" ] && falha "Quelvar $opcao wrote on the standard error: $(cat "$raiz/ajuda-linha.err")"
done
"${terminal[@]}" "$p/$bindir/Quelvar" --versao >"$raiz/opcao.txt" 2>"$raiz/opcao.err"
rc=$?
[ "$rc" -eq 2 ] || falha "Quelvar --versao ended with status $rc, not 2"
grep -q "opção desconhecida: '--versao'" "$raiz/opcao.err" ||
   falha "Quelvar --versao does not name the unknown option: $(cat "$raiz/opcao.err")"
[ -s "$raiz/opcao.txt" ] && falha "Quelvar --versao wrote on the standard output"
# An answer that cannot be written (a full disk) is no success.
for opcao in --version --help; do
   "${terminal[@]}" "$p/$bindir/Quelvar" "$opcao" >/dev/full 2>"$raiz/cheio.err"
   rc=$?
   [ "$rc" -eq 1 ] || falha "Quelvar $opcao >/dev/full ended with status $rc, not 1"
   grep -q "não foi possível escrever na saída padrão" "$raiz/cheio.err" ||
      falha "Quelvar $opcao >/dev/full does not say the output failed: $(cat "$raiz/cheio.err")"
done
# Started without a display, the program says so in Portuguese and ends
# with status 1, not with Qt's abort: no DISPLAY at all, a display that does
# not answer, a platform plugin that is not there.
semtela="Quelvar: não há tela para mostrar o programa"
tela_livre=987
while [ -e "/tmp/.X11-unix/X$tela_livre" ]; do tela_livre=$((tela_livre + 1)); done
for ambiente_tela in "" "DISPLAY=:$tela_livre" "QT_QPA_PLATFORM=xcb" "QT_QPA_PLATFORM=nenhuma"; do
   # shellcheck disable=SC2086 # the assignment, or none
   env -i PATH=/usr/bin:/bin HOME="$raiz" LANG=C.UTF-8 $ambiente_tela timeout 20 "$p/$bindir/Quelvar" \
      >"$raiz/semtela.txt" 2>"$raiz/semtela.err"
   rc=$?
   [ "$rc" -eq 1 ] || falha "without a display (${ambiente_tela:-no DISPLAY}) the program ended with status $rc, not 1: $(cat "$raiz/semtela.err")"
   grep -q "^$semtela (.*)\.\$" "$raiz/semtela.err" ||
      falha "without a display (${ambiente_tela:-no DISPLAY}) the program does not say so: $(cat "$raiz/semtela.err")"
   if [ -z "$ambiente_tela" ]; then
      grep -qxF "$semtela (DISPLAY não definido)." "$raiz/semtela.err" ||
         falha "without DISPLAY the program does not name it: $(cat "$raiz/semtela.err")"
   fi
done

# ---- the installed program, run by a user who cannot write the prefix -------------------
casa="$raiz/casa"
mkdir -p "$casa"
if [ "$(id -u)" -eq 0 ]; then
   if ! id nobody >/dev/null 2>&1 || ! command -v setpriv >/dev/null; then
      echo "no user nobody or no setpriv: the run as another user is skipped" >&2
      [ "$falhas" -eq 0 ] && exit 77
      exit 1
   fi
   chown "$(id -u nobody):$(id -g nobody)" "$casa"
   como=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups --)
else
   chmod -R a-w "$p"
   como=()
fi
chmod 700 "$casa"
ambiente=(env -i PATH=/usr/bin:/bin HOME="$casa" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
   QTWEBENGINE_DISABLE_SANDBOX=1)

# The program stays up, then ends cleanly on SIGTERM.
"${como[@]}" "${ambiente[@]}" XDG_DATA_HOME="$casa/xdg" "$p/$bindir/Quelvar" \
   >"$raiz/programa.log" 2>&1 &
pid=$!
sleep 3
if kill -0 "$pid" 2>/dev/null; then
   kill -TERM "$pid"
   for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.2
   done
   if kill -0 "$pid" 2>/dev/null; then
      kill -KILL "$pid"
      falha "the program did not end on SIGTERM"
   fi
   wait "$pid"
   rc=$?
   [ "$rc" -eq 0 ] || falha "the program ended with status $rc on SIGTERM: $(cat "$raiz/programa.log")"
else
   wait "$pid"
   falha "the program did not stay up (status $?): $(cat "$raiz/programa.log")"
fi
# per-user base: made on first start, with the shipped data (the study
# folders come when a window first saves or opens a case).
base="$casa/xdg/Quelvar"
cmp -s "$fontes/data/Dat/Arranjo.csv" "$base/Dat/Arranjo.csv" ||
   falha "per-user base: $base/Dat/Arranjo.csv is not the shipped database"
[ -d "$base/Tmp" ] || falha "per-user base: no $base/Tmp"

# The help opens from the installed libraries, its page restored into the
# per-user base's Tmp (per-user base: XDG_DATA_HOME unset, the default folder).
base="$casa/.local/share/Quelvar"
"${como[@]}" "${ambiente[@]}" "$p/$bindir/QV_AjudaInstalada" >"$raiz/ajuda.txt" 2>"$raiz/ajuda.err"
rc=$?
[ "$rc" -eq 0 ] || falha "the help page did not open (status $rc): $(cat "$raiz/ajuda.txt" "$raiz/ajuda.err")"
grep -qx "base=$base" "$raiz/ajuda.txt" || falha "per-user base: the help's base directory is not $base: $(cat "$raiz/ajuda.txt")"
grep -q "^url=file://$base/Tmp/" "$raiz/ajuda.txt" ||
   falha "the help page was not restored into $base/Tmp: $(cat "$raiz/ajuda.txt")"
titulo="$(sed -n 's:.*<title>\(.*\)</title>.*:\1:p' "$fontes/data/help/Programa/quelvar.html")"
grep -qxF "titulo=$titulo" "$raiz/ajuda.txt" || falha "the help page's title is not '$titulo'"

[ "$falhas" -eq 0 ] || { echo "$falhas failure(s)" >&2; exit 1; }
echo "install layout, program and help: ok"
