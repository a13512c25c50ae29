// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The install test's program: it sits beside the installed program, links the
// installed libraries and opens the help as the program does (a registry with
// the info set and the help's state, a viewer of the program's documents), then reports what the
// viewer's browser loaded:
//   base=<base directory the info set chose>
//   url=<the page the browser loaded>
//   titulo=<its title>
// It answers 0 only when the page loaded and no message was shown; messages
// go to the standard error.

#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWebEngineView>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Funcao.h"
#include "Geral.h"
#include "Help.h"
#include "TApl.h"
#include "TTroca.h"
#include "VTInfoset.h"

int main(int argc, char** argv) {
   setenv("QT_QPA_PLATFORM", "offscreen", 0);
   setenv("QTWEBENGINE_CHROMIUM_FLAGS",
          "--disable-gpu --disable-background-networking --disable-component-update", 0);
   QApplication app(argc, argv);
   PreparaAplicacao();
   // A message means the page will not come.
   int avisos = 0;
   const TTroca aviso(DefineAviso, [&avisos](const std::string& texto) {
      ++avisos;
      std::fprintf(stderr, "aviso: %s\n", texto.c_str());
      QCoreApplication::exit(0);
   });

   std::unique_ptr<VTApl> apl(NewObjApl(nullptr, nullptr));
   apl->Add(DLL_NewObjInfoset());
   apl->Add(DLL_NewObjAjuda());
   auto* infoset = BuscaObjeto<VTInfoset>(apl.get());
   if (!infoset)
      return 2;
   std::printf("base=%s\n", infoset->GetDirBase().c_str());
   std::fflush(stdout);

   QWidget principal;
   TForm* janela = DLL_NewFormPrograma(&principal, apl.get(), nullptr);
   if (!janela) {
      std::fprintf(stderr, "the viewer could not be built\n");
      return 3;
   }
   auto* navegador = janela->findChild<QWebEngineView*>("WebBrowser");
   if (!navegador) {
      std::fprintf(stderr, "the viewer has no browser: the browser module was not loaded\n");
      return 4;
   }
   bool carregada = false;
   QString url, titulo;
   QObject::connect(navegador, &QWebEngineView::loadFinished, &app, [&](bool ok) {
      carregada = ok;
      url = navegador->url().toString();
      titulo = navegador->title();
      QCoreApplication::exit(0);
   });
   // A page that never finishes fails the test instead of holding it.
   QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(0); });
   janela->show();
   if (avisos == 0)
      app.exec();
   std::printf("url=%s\ntitulo=%s\n", url.toStdString().c_str(), titulo.toStdString().c_str());
   return carregada && avisos == 0 ? 0 : 1;
}
