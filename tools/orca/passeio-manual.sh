#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The user manual walked through with the Orca screen reader, by keys only, as
# a blind student meets it: F1 opens the manual, Tab goes to its tool bar and
# page, and Orca's document keys (H next heading, T next table, Down next
# line) are tried in the viewer; then "Abrir no navegador" (Alt+N) hands the
# page to the desktop's web browser, where the same keys are tried again.
# Prints, key by key, what Orca said (also kept in DIR/passeio.txt).
#
#   tools/orca/passeio-manual.sh [PROGRAM]    PROGRAM: default build/bin/Quelvar
#
# Run by hand, not by CI: it needs Orca, an X server and a web browser.
# ORCA_DESKTOP  the headless desktop with Orca (default
#               /work/shared/tools/orca-desktop.sh; its header says what it needs)
# PASSEIO_DIR   where the desktop and the transcript go (default: a new folder in /tmp)
# NAVEGADOR     firefox-esr (default), chromium, or nenhum (the viewer alone). The
#               browser (and xdg-utils, which the program's desktop call uses) is
#               installed here when missing; the program itself does not need one.
# MANTER=1      leaves the desktop and the browser running at the end (stop the
#               desktop with ORCA_DESKTOP stop DIR, then the browser, by its pid).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
programa=${1:-$raiz/build/bin/Quelvar}
od=${ORCA_DESKTOP:-/work/shared/tools/orca-desktop.sh}
dir=${PASSEIO_DIR:-$(mktemp -d /tmp/passeio-manual.XXXXXX)}
navegador=${NAVEGADOR:-firefox-esr}
[ -x "$programa" ] || { echo "no program at $programa (build it first)" >&2; exit 2; }
[ -x "$od" ] || { echo "no desktop script at $od (set ORCA_DESKTOP)" >&2; exit 2; }

instala() {  # Debian packages, when missing; the dpkg lock may be held for a while
  local falta=() p
  for p in "$@"; do dpkg -s "$p" >/dev/null 2>&1 || falta+=("$p"); done
  [ ${#falta[@]} -eq 0 ] && return 0
  [ "$(id -u)" -eq 0 ] || { echo "install first: ${falta[*]}" >&2; exit 2; }
  for _ in $(seq 30); do
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${falta[@]}" \
      >"$dir/apt.log" 2>&1 && return 0
    grep -q "lock" "$dir/apt.log" || { cat "$dir/apt.log" >&2; exit 1; }
    sleep 5
  done
  echo "dpkg stayed locked (see $dir/apt.log)" >&2; exit 1
}

mkdir -p "$dir"
case "$navegador" in
  firefox-esr) instala firefox-esr xdg-utils ;;
  chromium) instala chromium xdg-utils ;;
  nenhum) ;;
  *) echo "NAVEGADOR: firefox-esr, chromium or nenhum" >&2; exit 2 ;;
esac

perfil="$dir/perfil-navegador"
# The browser that the program had the desktop start outlives the program: it
# ends with the desktop, found by the profile of this walk that it runs with.
encerra() {
  local p
  for p in /proc/[0-9]*; do
    if tr '\0' ' ' <"$p/cmdline" 2>/dev/null | grep -qF -- "$perfil"; then
      kill "${p#/proc/}" 2>/dev/null || true
    fi
  done
  "$od" stop "$dir" >/dev/null
}
"$od" start "$dir" >/dev/null
[ "${MANTER:-0}" = 1 ] || trap encerra EXIT
falado="$dir/spoken.txt"
saida="$dir/passeio.txt"
: >"$saida"

# The desktop's browser for text/html, as xdg-open finds it (the desktop's own
# XDG folders): a profile of this walk's own, with no first-run pages. As root,
# Chromium starts only without its sandbox.
if [ "$navegador" != nenhum ]; then
  home="$dir/home"; apps="$home/.local/share/applications"; mkdir -p "$apps" "$home/.config"
  case "$navegador" in
    firefox-esr)
      mkdir -p "$perfil"
      cat >"$perfil/user.js" <<'PREFS'
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.startup.firstrunSkipsHomepage", true);
user_pref("browser.startup.page", 0);
user_pref("startup.homepage_welcome_url", "");
user_pref("startup.homepage_welcome_url.additional", "");
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.firstRunURL", "");
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.enabled", false);
user_pref("browser.tabs.warnOnClose", false);
user_pref("browser.startup.homepage", "about:blank");
user_pref("browser.startup.homepage_override.once", "");
user_pref("browser.newtabpage.enabled", false);
user_pref("browser.laterrun.enabled", false);
user_pref("browser.preonboarding.enabled", false);
user_pref("trailhead.firstrun.didSeeAboutWelcome", true);
user_pref("datareporting.policy.dataSubmissionPolicyBypassNotification", true);
PREFS
      exec_linha="firefox-esr --no-remote --profile $perfil %u" ;;
    chromium)
      sem=""; [ "$(id -u)" -eq 0 ] && sem="--no-sandbox"
      exec_linha="chromium $sem --user-data-dir=$perfil --no-first-run --no-default-browser-check --force-renderer-accessibility %U" ;;
  esac
  cat >"$apps/quelvar-passeio-navegador.desktop" <<DESK
[Desktop Entry]
Type=Application
Name=Navegador do passeio
Exec=$exec_linha
MimeType=text/html;application/xhtml+xml;
NoDisplay=true
DESK
  printf '[Default Applications]\ntext/html=quelvar-passeio-navegador.desktop\n' \
    >"$home/.config/mimeapps.list"
fi

# Waits until Orca has said nothing new for 1.5 s (at most $1 s, default 20).
sossega() {
  local limite=${1:-20} antes agora parado=0 t=0
  antes=$(wc -c <"$falado")
  while [ "$parado" -lt 15 ] && [ "$t" -lt $((limite * 10)) ]; do
    sleep 0.1; t=$((t + 1))
    agora=$(wc -c <"$falado")
    if [ "$agora" = "$antes" ]; then parado=$((parado + 1)); else parado=0; antes=$agora; fi
  done
}

# Presses the keys (one call each) and prints what Orca said for them.
# -l S: settle for at most S seconds; -e RE: first wait (as long) for a line
# that matches RE, for a key whose answer starts late (a browser starting).
tecla() {
  local limite=20 espera=""
  while [ $# -gt 1 ] && [[ "$1" == -[le] ]]; do
    case "$1" in -l) limite=$2 ;; -e) espera=$2 ;; esac; shift 2
  done
  local k n t
  for k in "$@"; do
    n=$(wc -l <"$falado")
    "$od" key "$dir" -s 0 "$k" >/dev/null
    if [ -n "$espera" ]; then
      for t in $(seq $((limite * 10))); do
        tail -n +"$((n + 1))" "$falado" | grep -Eq "$espera" && break
        sleep 0.1
      done
    fi
    sossega "$limite"
    { echo "== $k"; tail -n +"$((n + 1))" "$falado" | sed 's/^/   /'; } | tee -a "$saida"
  done
}

secao() { echo "#### $*" | tee -a "$saida"; }

secao "Programa: $programa"
"$od" run "$dir" "$programa" >/dev/null
sossega 30
secao "O manual no visualizador"
tecla -l 30 F1
tecla Tab Tab Tab h t Down Down KP_Add
if [ "$navegador" != nenhum ]; then
  secao "A mesma página no navegador ($navegador)"
  # Say all stops at the next key; the page opens in the browser's window,
  # which Orca reads from its start, headings and tables counted.
  tecla -l 60 -e "Page has|Finished loading" alt+n
  tecla ctrl+Home h h t Down Down Down
fi
echo "(transcript in $saida)"
