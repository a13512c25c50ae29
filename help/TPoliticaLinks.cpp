// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPoliticaLinks.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QUrl>

TPoliticaLinks::Destino TPoliticaLinks::Link(const QUrl& pagina, const QUrl& destino) {
   const QString esquema = destino.scheme().toLower();
   if (esquema == QLatin1String("http") || esquema == QLatin1String("https")) {
      // The parts of a web archive are named under the reserved ".invalid"
      // domain, which no name server answers: a link there is one between
      // pages of the archive, with no page outside to show.
      const QString host = destino.host().toLower();
      if (host.isEmpty() || host == QLatin1String("invalid") ||
          host.endsWith(QLatin1String(".invalid")))
         return Destino::Recusado;
      return Destino::Navegador;
   }
   if (esquema == QLatin1String("mailto"))
      return destino.path().isEmpty() ? Destino::Recusado : Destino::Navegador;
   if (destino.isLocalFile() && NaPastaDe(pagina, destino))
      return Destino::NaPasta;
   return Destino::Recusado;
}

bool TPoliticaLinks::Requisicao(const QUrl& pagina, const QUrl& pedido, bool quadroPrincipal) {
   // What a data address holds is in the address itself.
   if (pedido.scheme() == QLatin1String("data"))
      return true;
   if (!pedido.isLocalFile())
      return false;
   return quadroPrincipal || NaPastaDe(pagina, pedido);
}

bool TPoliticaLinks::NaPastaDe(const QUrl& pagina, const QUrl& url) {
   if (!pagina.isLocalFile() || !url.isLocalFile() || !url.host().isEmpty() ||
       !pagina.host().isEmpty())
      return false;
   // Links resolved: a link in the folder to a file elsewhere leads elsewhere.
   // The page itself may be gone (a restored page is deleted once it has
   // loaded); its folder stays.
   const QString pasta =
       QFileInfo(QFileInfo(pagina.toLocalFile()).absolutePath()).canonicalFilePath();
   const QString alvo = QFileInfo(url.toLocalFile()).canonicalFilePath();
   if (pasta.isEmpty() || alvo.isEmpty())
      return false;
   const QString prefixo = pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
   return alvo.startsWith(prefixo);
}
