// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFiltroRequisicoes.h"

#include <QUrl>

#include "TPoliticaLinks.h"

void TFiltroRequisicoes::interceptRequest(QWebEngineUrlRequestInfo& info) {
   // A main frame is the document being loaded, which Requisicao lets through without the folder
   // test.
   const bool principal = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
   // The first-party url stands for the page; a request that Requisicao refuses is blocked.
   info.block(!TPoliticaLinks::Requisicao(info.firstPartyUrl(), info.requestUrl(), principal));
}
