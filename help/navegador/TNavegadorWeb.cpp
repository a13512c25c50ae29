// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The viewers' browser on Qt WebEngine, loaded with the first viewer.

#include <QMetaObject>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtGlobal>
#include <memory>

#include "TFiltroRequisicoes.h"
#include "TPaginaAjuda.h"
#include "VTNavegador.h"

// Qt WebEngine sets itself up when the application object is made, if it is
// loaded by then; loaded later, as here, it is set up by this call of its own
// (exported by QtWebEngineCore, declared only in its private headers), which
// makes the shared graphics context the engine draws with.
namespace QtWebEngineCore {
Q_DECL_IMPORT void initialize();
}

namespace {

// A help page is a document of the program, not a site: it runs nothing,
// reaches nothing outside its folder and stores nothing.
void Restringe(QWebEngineSettings* s) {
   using S = QWebEngineSettings;
   for (const S::WebAttribute desligado : {S::JavascriptEnabled,
                                           S::JavascriptCanOpenWindows,
                                           S::JavascriptCanAccessClipboard,
                                           S::JavascriptCanPaste,
                                           S::AllowWindowActivationFromJavaScript,
                                           S::LocalStorageEnabled,
                                           S::LocalContentCanAccessRemoteUrls,
                                           S::LocalContentCanAccessFileUrls,
                                           S::AllowRunningInsecureContent,
                                           S::AllowGeolocationOnInsecureOrigins,
                                           S::HyperlinkAuditingEnabled,
                                           S::DnsPrefetchEnabled,
                                           S::NavigateOnDropEnabled,
                                           S::PluginsEnabled,
                                           S::PdfViewerEnabled,
                                           S::FullScreenSupportEnabled,
                                           S::ScreenCaptureEnabled,
                                           S::WebGLEnabled,
                                           S::AutoLoadIconsForPage,
                                           S::TouchIconsEnabled})
      s->setAttribute(desligado, false);
   // An address of a scheme the engine does not show itself (mailto) is
   // considered only when the student clicks it, and then the page refuses
   // it and hands it to the viewer, which decides.
   s->setUnknownUrlSchemePolicy(S::AllowUnknownUrlSchemesFromUserInteraction);
}

class TNavegadorWeb : public VTNavegador {
public:
   explicit TNavegadorWeb(QWidget* pai)
       : filtro(std::make_unique<TFiltroRequisicoes>()),
         // The default profile of Qt 6 is off the record: it keeps nothing on
         // disk (no cache, no cookies, no history of the pages shown).
         pagina(std::make_unique<TPaginaAjuda>(QWebEngineProfile::defaultProfile(), nullptr)),
         view(new QWebEngineView(pai)) {
      pagina->setUrlRequestInterceptor(filtro.get());
      Restringe(pagina->settings());
      view->setObjectName("WebBrowser");
      view->setPage(pagina.get());
      conexao = QObject::connect(
          pagina.get(), &QWebEnginePage::loadingChanged, view,
          [this](const QWebEngineLoadingInfo& info) {
             if (aoConcluir && (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus ||
                                info.status() == QWebEngineLoadingInfo::LoadFailedStatus))
                aoConcluir(info.url());
          });
   }
   // The page goes before the view, which goes with its parent.
   ~TNavegadorWeb() override {
      QObject::disconnect(conexao);
      pagina.reset();
   }

   QWidget* Widget() const override { return view; }
   void Navega(const QUrl& local) override { view->load(local); }
   void DefineAoConcluir(std::function<void(const QUrl&)> fn) override {
      aoConcluir = std::move(fn);
   }
   void DefineAoRecusarLink(std::function<void(const QUrl&)> fn) override {
      pagina->DefineAoRecusarLink(std::move(fn));
   }

private:
   std::unique_ptr<TFiltroRequisicoes> filtro;  // outlives the page that calls it
   std::unique_ptr<TPaginaAjuda> pagina;
   QWebEngineView* view;
   QMetaObject::Connection conexao;
   std::function<void(const QUrl&)> aoConcluir;
};

// What the engine reads once, as it starts. On Linux it gives a screen reader
// the contents of its pages (headings, tables, the alternative texts of
// pictures) only when asked to; a value the user set stays.
void PreparaAmbiente() {
   if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
      qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
}

}  // namespace

extern "C" __attribute__((visibility("default"))) VTNavegador* QV_NovoNavegador(QWidget* pai) {
   // Once; the engine ignores a second call.
   static const bool iniciado = [] {
      PreparaAmbiente();
      QtWebEngineCore::initialize();
      return true;
   }();
   (void)iniciado;
   return new TNavegadorWeb(pai);
}
