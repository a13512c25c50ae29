// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that wait for the embedded browser to load real documents.

#include <QEventLoop>
#include <QTest>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <optional>

#include "AjudaTeste.h"

namespace fs = std::filesystem;

namespace {

// Loading is a wait for the browser, not a timing under test: the bound
// only keeps a broken engine from hanging the run.
constexpr int kEspera = 30000;

QWebEngineView* Browser(TFormAjuda* janela) {
   return janela->findChild<QWebEngineView*>("WebBrowser");
}

bool EsperaTitulo(TFormAjuda* janela, const QString& titulo) {
   return QTest::qWaitFor([&] { return Browser(janela)->title() == titulo; }, kEspera);
}

bool EsperaSumir(const std::string& path) {
   return QTest::qWaitFor([&] { return !FileExists(path); }, kEspera);
}

// Runs a script beside the page's own (documents from web archives may not
// run scripts themselves) and answers its result.
QVariant Avalia(TFormAjuda* janela, const QString& script) {
   std::optional<QVariant> resultado;
   Browser(janela)->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                          [&](const QVariant& v) { resultado = v; });
   if (!QTest::qWaitFor([&] { return resultado.has_value(); }, kEspera))
      return QVariant();
   return *resultado;
}

bool PastaVazia(const std::string& pasta) {
   std::error_code ec;
   return fs::is_empty(pasta, ec);
}

class HelpBrowserTest : public AjudaTeste {
protected:
   void SetUp() override {
#ifdef QV_SANITIZE
      // Chromium, built without the sanitizer, frees its own objects in a way
      // AddressSanitizer reports as mismatched new and delete.
      GTEST_SKIP() << "the browser engine does not run inside a sanitized program";
#endif
      AjudaTeste::SetUp();
   }
};

}  // namespace

TEST_F(HelpBrowserTest, DocumentLoadsAndItsTemporaryFileGoes) {
   Documento("Livro", "Apresentação.qvd", PaginaMhtml("Sobre o livro"));
   Documento("Livro", "Parte_2.qvd", PaginaMhtml("Segunda parte"));
   TFormAjuda* livro = Abre(DLL_NewFormLivro);
   ASSERT_NE(livro, nullptr);
   livro->show();
   const std::string tmp = Tmp() + "/Apresentação.qvd.mht";
   ASSERT_TRUE(FileExists(tmp));
   ASSERT_TRUE(EsperaTitulo(livro, "Sobre o livro"));
   EXPECT_TRUE(EsperaSumir(tmp));

   livro->findChild<QListWidget*>("LBoxNorda")->setCurrentRow(1);
   ASSERT_TRUE(EsperaTitulo(livro, "Segunda parte"));
   EXPECT_TRUE(EsperaSumir(Tmp() + "/Parte_2.qvd.mht"));
   EXPECT_TRUE(PastaVazia(Tmp()));
}

TEST_F(HelpBrowserTest, LocalFileTheBrowserIsLedToSurvives) {
   Documento("Livro", "Apresentação.qvd", PaginaMhtml("Sobre o livro"));
   TFormAjuda* livro = Abre(DLL_NewFormLivro);
   ASSERT_NE(livro, nullptr);
   ASSERT_TRUE(EsperaTitulo(livro, "Sobre o livro"));

   // A page that the document leads to, as a link would, outside "Tmp" and inside.
   for (const std::string& destino : {base + "/anotacoes.html", Tmp() + "/anotacoes.html"}) {
      std::ofstream(destino)
          << "<html><head><title>Anotações</title></head><body>minhas notas</body></html>";
      Browser(livro)->load(QUrl::fromLocalFile(QString::fromStdString(destino)));
      ASSERT_TRUE(EsperaTitulo(livro, "Anotações")) << destino;
      EXPECT_TRUE(FileExists(destino)) << destino;
      Browser(livro)->setHtml("<html><head><title>vazio</title></head></html>");
      ASSERT_TRUE(EsperaTitulo(livro, "vazio"));
   }
}

TEST_F(HelpBrowserTest, TwoBookViewersEachShowTheirFirstDocument) {
   Documento("Livro", "Apresentação.qvd", PaginaMhtml("Sobre o livro"));
   TFormAjuda* a = Abre(DLL_NewFormLivro);
   TFormAjuda* b = Abre(DLL_NewFormLivro);
   ASSERT_NE(a, nullptr);
   ASSERT_NE(b, nullptr);
   a->show();
   b->show();
   EXPECT_TRUE(EsperaTitulo(a, "Sobre o livro"));
   EXPECT_TRUE(EsperaTitulo(b, "Sobre o livro"));
   EXPECT_TRUE(EsperaSumir(Tmp() + "/Apresentação.qvd.mht"));
}

// The documents of the runnable tree, as the build packed and scrambled them.
TEST_F(HelpBrowserTest, BuiltDocumentsShowWithTheirPictures) {
   const std::string help = QV_TEST_DATA;
   ASSERT_TRUE(DirectoryExists(help)) << help;
   fs::copy(help, base + "/Help", fs::copy_options::recursive);
   const struct {
      FabricaAjuda fabrica;
      const char* conjunto;
   } casos[] = {
       {DLL_NewFormLivro, "Livro"},
       {DLL_NewFormAutores, "Autores"},
       {DLL_NewFormManual, "Manual"},
       {DLL_NewFormPrograma, "Programa"},
   };
   for (const auto& c : casos) {
      TFormAjuda* janela = Abre(c.fabrica);
      ASSERT_NE(janela, nullptr) << c.conjunto;
      auto* lista = janela->findChild<QListWidget*>("LBoxNorda");
      ASSERT_GT(lista->count(), 0) << c.conjunto;
      for (int i = 0; i < lista->count(); ++i) {
         if (i > 0)
            lista->setCurrentRow(i);
         const QString nome = lista->item(i)->text();
         // The temporary file goes once the document has loaded.
         ASSERT_TRUE(QTest::qWaitFor([&] { return PastaVazia(Tmp()); }, kEspera))
             << c.conjunto << " " << nome.toStdString();
         const QString titulo = Browser(janela)->title();
         EXPECT_FALSE(titulo.isEmpty() || titulo.startsWith("file:")) << nome.toStdString();
         const QVariant figuras =
             Avalia(janela,
                    "Array.from(document.images).every(i => i.complete && i.naturalWidth > 0)"
                    " && document.images.length > 0");
         EXPECT_TRUE(figuras.toBool()) << c.conjunto << " " << nome.toStdString();
      }
   }
}
