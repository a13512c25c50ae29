// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Blocks every request of a viewer's browser that is not a local file of the
// page shown: nothing a help page holds (a picture, a style sheet, a frame, a
// link the page follows by itself) makes a request, nor a name lookup, that
// leaves the machine.

#include <QWebEngineUrlRequestInterceptor>

class TFiltroRequisicoes : public QWebEngineUrlRequestInterceptor {
public:
   using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
   void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};
