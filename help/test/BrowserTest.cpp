// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that wait for the embedded browser to load real documents.

#include <QBuffer>
#include <QEventLoop>
#include <QHostAddress>
#include <QImage>
#include <QTcpServer>
#include <QTest>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <optional>

#include "AjudaTeste.h"
#include "TLinkExterno.h"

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

// A web archive whose page is one link over the whole of it, so that a click
// anywhere on the page follows it.
std::string PaginaComLink(const std::string& titulo, const std::string& destino) {
   return "MIME-Version: 1.0\r\n"
          "Content-Type: multipart/related; type=\"text/html\"; boundary=\"fronteira\"\r\n\r\n"
          "--fronteira\r\n"
          "Content-Type: text/html; charset=\"utf-8\"\r\n"
          "Content-Location: https://quelvar.invalid/link.html\r\n\r\n"
          "<html><head><title>" +
          titulo +
          "</title></head><body style=\"margin:0\">"
          "<a href=\"" +
          destino +
          "\" style=\"display:block;position:fixed;left:0;top:0;right:0;bottom:0\">"
          "para fora</a></body></html>\r\n"
          "--fronteira--\r\n";
}

void Clica(TFormAjuda* janela) {
   QWidget* alvo = Browser(janela)->focusProxy();
   ASSERT_NE(alvo, nullptr);
   QTest::mouseClick(alvo, Qt::LeftButton, Qt::NoModifier, alvo->rect().center());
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

// A link out of a help page loads nothing in the viewer and makes no request:
// a loopback server sees no connection; the address goes to the desktop, or
// the student is told why it is not followed.
TEST_F(HelpBrowserTest, LinkOutOfThePageMakesNoRequest) {
   QTcpServer servidor;
   ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
   const std::string fora =
       "http://127.0.0.1:" + std::to_string(servidor.serverPort()) + "/pagina.html";
   Documento("Livro", "Apresentação.qvd", PaginaComLink("Para a rede", fora));
   Documento("Livro", "Correio.qvd",
             PaginaComLink("Para o correio", "mailto:autores@exemplo.org.br"));
   std::vector<QUrl> abertos;
   TTroca desktop(TLinkExterno::Define, [&](const QUrl& url) {
      abertos.push_back(url);
      return true;
   });
   TFormAjuda* livro = Abre(DLL_NewFormLivro);
   ASSERT_NE(livro, nullptr);
   livro->show();
   ASSERT_TRUE(QTest::qWaitForWindowExposed(livro));
   auto* lista = livro->findChild<QListWidget*>("LBoxNorda");
   const struct {
      const char* entrada;
      const char* titulo;
      std::string destino;
   } casos[] = {
       {"Apresentação", "Para a rede", fora},
       {"Correio", "Para o correio", "mailto:autores@exemplo.org.br"},
   };
   for (const auto& c : casos) {
      abertos.clear();
      avisos.clear();
      const auto achados = lista->findItems(QString::fromUtf8(c.entrada), Qt::MatchExactly);
      ASSERT_EQ(achados.size(), 1) << c.entrada;
      lista->setCurrentItem(achados[0]);
      ASSERT_TRUE(EsperaTitulo(livro, QString::fromUtf8(c.titulo))) << c.entrada;
      Clica(livro);
      ASSERT_TRUE(QTest::qWaitFor([&] { return !abertos.empty(); }, kEspera)) << c.entrada;
      EXPECT_EQ(abertos, std::vector<QUrl>{QUrl(QString::fromStdString(c.destino))}) << c.entrada;
      EXPECT_TRUE(avisos.empty()) << c.entrada;
      // The viewer still shows the document.
      EXPECT_EQ(Browser(livro)->title(), QString::fromUtf8(c.titulo)) << c.entrada;
   }
   // A page loaded after the clicks: whatever they had started has reached
   // the engine's network side by then.
   Browser(livro)->setHtml("<html><head><title>depois</title></head></html>");
   ASSERT_TRUE(EsperaTitulo(livro, "depois"));
   EXPECT_FALSE(servidor.hasPendingConnections() || servidor.waitForNewConnection(0));
}

// A page runs no script, and what it would fetch from the network or from
// files outside its folder is never asked for.
TEST_F(HelpBrowserTest, PageRunsNoScriptAndFetchesNothingOutside) {
   QTcpServer servidor;
   ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
   const std::string rede = "http://127.0.0.1:" + std::to_string(servidor.serverPort());
   Documento("Livro", "Apresentação.qvd", PaginaMhtml("Sobre o livro"));
   TFormAjuda* livro = Abre(DLL_NewFormLivro);
   ASSERT_NE(livro, nullptr);
   ASSERT_TRUE(EsperaTitulo(livro, "Sobre o livro"));

   // A page of the viewer's folder, as a restored page lies there, with a
   // picture in it and one in a file outside the folder.
   QImage figura(4, 4, QImage::Format_RGB32);
   figura.fill(Qt::red);
   const std::string figuraFora = base + "/fora.png";
   ASSERT_TRUE(figura.save(QString::fromStdString(figuraFora)));
   QByteArray png;
   QBuffer buffer(&png);
   ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && figura.save(&buffer, "PNG"));
   const std::string pagina = Tmp() + "/roteiro.html";
   std::ofstream(pagina)
       << "<html><head><title>Original</title>"
          "<link rel=\"stylesheet\" href=\""
       << rede
       << "/estilo.css\">"
          "<link rel=\"dns-prefetch\" href=\"//nao-existe.quelvar.invalid\">"
          "<script>document.title = 'Mudou'; window.open('"
       << rede << "/janela');fetch('" << rede
       << "/dados');</script></head>"
          "<body onload=\"document.title = 'Mudou'\"><p>roteiro</p>"
          "<img id=\"rede\" src=\""
       << rede
       << "/figura.png\">"
          "<img id=\"dentro\" src=\"data:image/png;base64,"
       << png.toBase64().toStdString()
       << "\">"
          "<img id=\"fora\" src=\""
       << QUrl::fromLocalFile(QString::fromStdString(figuraFora)).toString().toStdString()
       << "\">"
          "<iframe src=\""
       << rede << "/quadro.html\"></iframe></body></html>";
   std::optional<bool> carregou;
   QObject::connect(Browser(livro), &QWebEngineView::loadFinished, Browser(livro),
                    [&](bool ok) { carregou = ok; });
   Browser(livro)->load(QUrl::fromLocalFile(QString::fromStdString(pagina)));
   ASSERT_TRUE(QTest::qWaitFor([&] { return carregou.has_value(); }, kEspera));
   EXPECT_TRUE(*carregou);
   EXPECT_EQ(Browser(livro)->title(), "Original");
   const auto largura = [&](const char* id) {
      return Avalia(livro, QString("document.getElementById('%1').naturalWidth").arg(id)).toInt();
   };
   EXPECT_EQ(largura("dentro"), 4);
   EXPECT_EQ(largura("fora"), 0);
   EXPECT_EQ(largura("rede"), 0);
   EXPECT_FALSE(servidor.hasPendingConnections() || servidor.waitForNewConnection(0));
}
