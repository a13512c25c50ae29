// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The viewers' browser on Qt WebEngine, loaded with the first viewer.

#include <QMetaObject>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "VTNavegador.h"

// Qt WebEngine sets itself up when the application object is made, if it is
// loaded by then; loaded later, as here, it is set up by this call of its own
// (exported by QtWebEngineCore, declared only in its private headers), which
// makes the shared graphics context the engine draws with.
namespace QtWebEngineCore {
Q_DECL_IMPORT void initialize();
}

namespace {

class TNavegadorWeb : public VTNavegador {
public:
   explicit TNavegadorWeb(QWidget* pai) : view(new QWebEngineView(pai)) {
      view->setObjectName("WebBrowser");
      conexao = QObject::connect(
          view->page(), &QWebEnginePage::loadingChanged, view,
          [this](const QWebEngineLoadingInfo& info) {
             if (aoConcluir && (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus ||
                                info.status() == QWebEngineLoadingInfo::LoadFailedStatus))
                aoConcluir(info.url());
          });
   }
   // The view itself goes with its parent.
   ~TNavegadorWeb() override { QObject::disconnect(conexao); }

   QWidget* Widget() const override { return view; }
   void Navega(const QUrl& local) override { view->load(local); }
   void DefineAoConcluir(std::function<void(const QUrl&)> fn) override {
      aoConcluir = std::move(fn);
   }

private:
   QWebEngineView* view;
   QMetaObject::Connection conexao;
   std::function<void(const QUrl&)> aoConcluir;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) VTNavegador* QV_NovoNavegador(QWidget* pai) {
   // Once; the engine ignores a second call.
   static const bool iniciado = [] {
      QtWebEngineCore::initialize();
      return true;
   }();
   (void)iniciado;
   return new TNavegadorWeb(pai);
}
