// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPaginaAjuda.h"

#include <QTimer>
#include <QUrl>

#include "TPoliticaLinks.h"

TPaginaAjuda::TPaginaAjuda(QWebEngineProfile* perfil, QObject* pai) : QWebEnginePage(perfil, pai) {}

void TPaginaAjuda::DefineAoRecusarLink(std::function<void(const QUrl&)> fn) {
   aoRecusarLink = std::move(fn);
}

bool TPaginaAjuda::acceptNavigationRequest(const QUrl& url, NavigationType tipo, bool principal) {
   const bool dados = url.scheme() == QLatin1String("data") || url == QUrl("about:blank");
   // What the viewer itself loads: its restored pages, or a page of text.
   if (tipo == NavigationTypeTyped)
      return url.isLocalFile() || dados;
   if (tipo == NavigationTypeLinkClicked && principal) {
      if (TPoliticaLinks::Link(this->url(), url) == TPoliticaLinks::Destino::NaPasta)
         return true;
      // Told once the engine is done with the click: what the viewer does
      // with it (a message, the desktop's browser) must not run inside it.
      if (aoRecusarLink)
         QTimer::singleShot(0, this, [this, url] {
            if (aoRecusarLink)
               aoRecusarLink(url);
         });
      return false;
   }
   // Anything else the page itself starts (a frame, a refresh, a form, a
   // step back to a page already gone) stays in its folder.
   return dados || TPoliticaLinks::NaPastaDe(this->url(), url);
}

QWebEnginePage* TPaginaAjuda::createWindow(WebWindowType) {
   return nullptr;
}
