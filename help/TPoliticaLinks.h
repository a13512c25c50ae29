// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a help page may lead, and what its browser may fetch. A help page is
// a restored document in this process's folder under "Tmp"; it stays offline:
// it reaches nothing outside that folder, and nothing on the network. A link
// out of it is not followed by the viewer: a web or mail address goes to the
// desktop's own browser or mail program, anything else is refused.

class QUrl;

class TPoliticaLinks {
public:
   enum class Destino {
      NaPasta,    // a local file in the folder of the page: followed in the viewer
      Navegador,  // http, https or mailto: handed to the desktop
      Recusado,   // anything else: not followed, and the student is told
   };

   // Where a link of the page at pagina to destino leads.
   static Destino Link(const QUrl& pagina, const QUrl& destino);

   // Whether the browser may fetch pedido for the page at pagina. Only local
   // files: the page itself (a main frame, which the viewer or a link that
   // Link let through led to) and the files in its folder; and data addresses,
   // which hold what they name. No request of any other scheme ever starts,
   // so none reaches the network, nor a name server.
   static bool Requisicao(const QUrl& pagina, const QUrl& pedido, bool quadroPrincipal);

   // Whether url names a file inside the folder of the local page at pagina,
   // after links and ".." are resolved.
   static bool NaPastaDe(const QUrl& pagina, const QUrl& url);
};
