// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page of a viewer's browser: it follows only the viewer's own loads and
// the links that stay in the folder of the page, and opens no window.

#include <QWebEnginePage>
#include <functional>

class TPaginaAjuda : public QWebEnginePage {
public:
   TPaginaAjuda(QWebEngineProfile* perfil, QObject* pai);

   // Runs, once the click is over, with the address of a link not followed.
   void DefineAoRecusarLink(std::function<void(const QUrl&)> fn);

protected:
   bool acceptNavigationRequest(const QUrl& url, NavigationType tipo, bool principal) override;
   // Neither a script nor a link opens another window.
   QWebEnginePage* createWindow(WebWindowType tipo) override;

private:
   std::function<void(const QUrl&)> aoRecusarLink;
};
