// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A help page handed to the desktop's web browser: the one HTML file made from
// its web archive, and the viewers' "Abrir no navegador" behind the desktop's
// seam (no browser is started).

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QToolButton>
#include <QUrl>

#include "AjudaTeste.h"
#include "TFileListBox.h"
#include "TLinkExterno.h"
#include "TPaginaNavegador.h"

namespace fs = std::filesystem;

namespace {

std::string B64(const std::string& bytes) {
   return QByteArray::fromStdString(bytes).toBase64().toStdString();
}

// A web archive of parts given as (type, location, encoding, body as written).
struct ParteTeste {
   std::string tipo;
   std::string local;
   std::string codificacao;
   std::string corpo;
};

std::string Arquivo(const std::vector<ParteTeste>& partes, const std::string& extra = "") {
   std::string s = "From: <Quelvar>\r\n" + extra +
                   "MIME-Version: 1.0\r\n"
                   "Content-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n"
                   "\tboundary=\"----=_Parte\"\r\n\r\n";
   for (const ParteTeste& p : partes) {
      s += "------=_Parte\r\nContent-Type: " + p.tipo + "\r\n";
      if (!p.codificacao.empty())
         s += "Content-Transfer-Encoding: " + p.codificacao + "\r\n";
      s += "Content-Location: " + p.local + "\r\n\r\n" + p.corpo + "\r\n";
   }
   return s + "------=_Parte--\r\n";
}

const char* const kPng = "\x89PNG\r\n\x1a\n imagem";
const char* const kCss = "h1 { color: green; }";

std::string PaginaComFiguras(const std::string& corpo) {
   const std::string html =
       "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
       "<title>Manual — Teste</title>\n<link rel=\"stylesheet\" href=\"../estilo.css\">\n"
       "</head>\n<body>\n" +
       corpo + "\n</body>\n</html>\n";
   return Arquivo({{"text/html; charset=\"utf-8\"", "https://quelvar.invalid/Manual/teste.html",
                    "base64", B64(html)},
                   {"text/css", "https://quelvar.invalid/estilo.css", "base64", B64(kCss)},
                   {"image/png", "https://quelvar.invalid/figuras/a.png", "base64", B64(kPng)}});
}

// The src and href values left in a page that lead out of it (not data).
// A plain scan: a regular expression recurses once per character of a
// picture written as data.
std::vector<std::string> ReferenciasDeFora(const std::string& html) {
   std::vector<std::string> fora;
   for (const std::string nome : {" src=\"", " href=\""}) {
      for (size_t p = html.find(nome); p != std::string::npos; p = html.find(nome, p + 1)) {
         const size_t inicio = p + nome.size();
         const std::string valor = html.substr(inicio, html.find('"', inicio) - inicio);
         if (valor.rfind("data:", 0) != 0 && valor.rfind('#', 0) != 0)
            fora.push_back(valor);
      }
   }
   return fora;
}

}  // namespace

// The page takes its pictures and style sheet from the archive, as data; the
// policy that keeps it offline comes first in its head.
TEST(PaginaNavegadorTest, PageHoldsItsPicturesAndStyleAndItsPolicyFirst) {
   std::string html;
   ASSERT_TRUE(TPaginaNavegador::Monta(
       PaginaComFiguras("<h1>Título</h1>\n<img src=\"../figuras/a.png\" alt=\"Figura\">\n"
                        "<img alt=\"outra\" SRC='../figuras/./a.png#x'>\n"
                        "<a href=\"https://www.exemplo.org.br/\">um link</a>"),
       html));
   EXPECT_NE(html.find("<img src=\"data:image/png;base64," + B64(kPng) + "\" alt=\"Figura\">"),
             std::string::npos)
       << html;
   EXPECT_NE(html.find("SRC='data:image/png;base64," + B64(kPng) + "'"), std::string::npos);
   EXPECT_NE(html.find("<link rel=\"stylesheet\" href=\"data:text/css;base64," + B64(kCss) + "\">"),
             std::string::npos);
   // A link is the student's to follow; it stays as it is.
   EXPECT_EQ(ReferenciasDeFora(html), std::vector<std::string>{"https://www.exemplo.org.br/"});
   const size_t head = html.find("<head>");
   ASSERT_NE(head, std::string::npos);
   EXPECT_EQ(html.find("<meta", head), html.find("<meta charset=\"utf-8\">", head));
   EXPECT_LT(html.find("Content-Security-Policy"), html.find("<title>"));
   EXPECT_NE(html.find(std::string("content=\"") + TPaginaNavegador::kPolitica + "\""),
             std::string::npos);
   EXPECT_NE(html.find("<title>Manual — Teste</title>"), std::string::npos);
   EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
}

// What would make a request, or leave the page, with nobody asking.
TEST(PaginaNavegadorTest, TagsThatFetchOrLeaveByThemselvesAreLeftOut) {
   std::string html;
   ASSERT_TRUE(TPaginaNavegador::Monta(
       PaginaComFiguras("<link rel=\"preconnect\" href=\"https://rastreio.exemplo.org/\">\n"
                        "<meta http-equiv=\"Refresh\" content=\"0; url=https://exemplo.org/\">\n"
                        "<link rel=stylesheet href=../outro.css>\n"
                        "<meta name=\"description\" content=\"fica\">\n<p>texto</p>"),
       html));
   EXPECT_EQ(html.find("rastreio"), std::string::npos);
   EXPECT_EQ(html.find("Refresh"), std::string::npos);
   EXPECT_EQ(html.find("outro.css"), std::string::npos);
   EXPECT_NE(html.find("<meta name=\"description\" content=\"fica\">"), std::string::npos);
   EXPECT_NE(html.find("<p>texto</p>"), std::string::npos);
}

TEST(PaginaNavegadorTest, PageIsTheSnapshotOrTheFirstAndMayBeUnencoded) {
   const std::vector<ParteTeste> partes = {
       {"text/html", "https://quelvar.invalid/a.html", "8bit", "<html><head></head>A</html>"},
       {"text/html", "https://quelvar.invalid/b.html", "base64", B64("<html>B</html>")}};
   std::string html;
   ASSERT_TRUE(TPaginaNavegador::Monta(Arquivo(partes), html));
   EXPECT_NE(html.find("<head><meta http-equiv=\"Content-Security-Policy\""), std::string::npos);
   EXPECT_NE(html.find("A</html>"), std::string::npos);
   ASSERT_TRUE(TPaginaNavegador::Monta(
       Arquivo(partes, "Snapshot-Content-Location: https://quelvar.invalid/b.html\r\n"), html));
   // No head: the policy goes right after the opening tag.
   EXPECT_EQ(html.rfind("<html><meta http-equiv=\"Content-Security-Policy\"", 0), 0u);
   EXPECT_NE(html.find("B</html>"), std::string::npos);
}

TEST(PaginaNavegadorTest, BytesThatHoldNoArchiveWithAPageAreRefused) {
   const struct {
      const char* caso;
      std::string bytes;
   } casos[] = {
       {"empty", ""},
       {"plain text", "manual"},
       {"header without its end", "Content-Type: multipart/related; boundary=\"x\"\r\n"},
       {"not multipart", "Content-Type: text/html\r\n\r\n<html></html>\r\n"},
       {"no boundary", "Content-Type: multipart/related; type=\"text/html\"\r\n\r\n--\r\n"},
       {"no page", Arquivo({{"image/png", "https://quelvar.invalid/a.png", "base64", B64(kPng)}})},
       {"page of bad digits",
        Arquivo({{"text/html", "https://quelvar.invalid/a.html", "base64", "PGh0b*Ww+"}})},
       {"page in an encoding not read", Arquivo({{"text/html", "https://quelvar.invalid/a.html",
                                                  "quoted-printable", "<p>=C3=A9"}})},
       {"part cut before its body",
        "Content-Type: multipart/related; boundary=\"x\"\r\n\r\n--x\r\nContent-Type: text/html"},
   };
   for (const auto& c : casos) {
      std::string html = "antes";
      EXPECT_FALSE(TPaginaNavegador::Monta(c.bytes, html)) << c.caso;
      EXPECT_EQ(html, "antes") << c.caso;
   }
}

// Every shipped document becomes a page that shows in a browser with no
// request: each of its pictures and style sheets is in it.
TEST(PaginaNavegadorTest, ShippedDocumentsNeedNothingFromOutside) {
   std::unique_ptr<VTCript> cript(DLL_NewObjCript(nullptr));
   QTemporaryDir pasta;
   ASSERT_TRUE(pasta.isValid());
   int documentos = 0;
   for (const auto& f : fs::recursive_directory_iterator(QV_TEST_DATA)) {
      if (!f.is_regular_file())
         continue;
      const std::string mht = pasta.path().toStdString() + "/pagina.mht";
      ASSERT_TRUE(cript->UndoFile(f.path().string(), mht)) << f.path();
      std::string mhtml;
      std::string html;
      ASSERT_TRUE(LeArquivoInteiro(mht, mhtml));
      ASSERT_TRUE(TPaginaNavegador::Monta(mhtml, html)) << f.path();
      EXPECT_EQ(ReferenciasDeFora(html), std::vector<std::string>{}) << f.path();
      EXPECT_NE(html.find("<title>"), std::string::npos) << f.path();
      ++documentos;
   }
   EXPECT_GT(documentos, 0);
}

using NavegadorExternoTest = AjudaTeste;

namespace {

// The desktop as the tests see it: each address it was given, whether the
// file was there as it was given, and the answer it gives.
struct DesktopTeste {
   std::vector<QUrl> urls;
   std::vector<std::string> conteudos;
   bool abre = true;
   TLinkExterno::AbreFn Fn() {
      return [this](const QUrl& url) {
         urls.push_back(url);
         std::string s;
         conteudos.push_back(LeArquivoInteiro(url.toLocalFile().toStdString(), s) ? s : "");
         return abre;
      };
   }
};

QToolButton* BotaoNavegador(TFormAjuda* janela) {
   return janela->findChild<QToolButton*>("ButNavegador");
}

}  // namespace

TEST_F(NavegadorExternoTest, ShownPageGoesToTheDesktopAndStaysUntilTheViewerCloses) {
   Documento("Manual", "Apresentação.qvd", PaginaMhtml("Apresentação do manual"));
   Documento("Manual", "Módulo_1.qvd", PaginaMhtml("Módulo um"));
   DesktopTeste desktop;
   TTroca troca(TLinkExterno::Define, desktop.Fn());
   TFormAjuda* manual = Abre(DLL_NewFormManual);
   ASSERT_NE(manual, nullptr);
   ASSERT_TRUE(avisos.empty());

   // The button the student reaches by Tab, or by its mnemonic.
   QToolButton* botao = BotaoNavegador(manual);
   ASSERT_NE(botao, nullptr);
   EXPECT_EQ(botao->text(), "Abrir no &navegador");
   EXPECT_TRUE(botao->focusPolicy() & Qt::TabFocus);
   EXPECT_TRUE(botao->isEnabled());
   botao->click();
   const std::string primeira = Tmp() + "/Manual-00.html";
   ASSERT_EQ(desktop.urls,
             std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(primeira))});
   EXPECT_NE(desktop.conteudos[0].find("<title>Apresentação do manual</title>"), std::string::npos);
   EXPECT_NE(desktop.conteudos[0].find("Content-Security-Policy"), std::string::npos);
   EXPECT_TRUE(avisos.empty());

   // The viewer's own page loaded and went; the browser's page stays.
   manual->WebBrowserDocumentComplete(
       QUrl::fromLocalFile(QString::fromStdString(Tmp() + "/ArqTmp00.mht")));
   manual->findChild<QListWidget*>("LBoxNorda")->setCurrentRow(1);
   manual->AbreNoNavegador();
   const std::string segunda = Tmp() + "/Manual-01.html";
   ASSERT_EQ(desktop.urls.size(), 2u);
   EXPECT_EQ(desktop.urls[1].toLocalFile().toStdString(), segunda);
   EXPECT_NE(desktop.conteudos[1].find("Módulo um"), std::string::npos);
   EXPECT_TRUE(FileExists(primeira));
   EXPECT_TRUE(FileExists(segunda));
   // Nothing of the archive is left beside the pages.
   for (const auto& f : fs::directory_iterator(Tmp()))
      EXPECT_NE(f.path().extension(), ".mhtml") << f.path();

   delete manual;
   EXPECT_FALSE(FileExists(primeira));
   EXPECT_FALSE(FileExists(segunda));
}

// Two viewers that gave the browser the same page: it stays for the one
// still open. A page still open when the program ends goes with its folder.
TEST_F(NavegadorExternoTest, PageOfTwoViewersStaysForTheOneStillOpen) {
   Documento("Livro", "Apresentação.qvd", PaginaMhtml("Livro"));
   DesktopTeste desktop;
   TTroca troca(TLinkExterno::Define, desktop.Fn());
   TFormAjuda* a = Abre(DLL_NewFormLivro);
   TFormAjuda* b = Abre(DLL_NewFormLivro);
   ASSERT_NE(a, nullptr);
   ASSERT_NE(b, nullptr);
   a->AbreNoNavegador();
   b->AbreNoNavegador();
   a->AbreNoNavegador();
   const std::string pagina = Tmp() + "/Livro-00.html";
   EXPECT_EQ(desktop.urls.size(), 3u);
   delete a;
   EXPECT_TRUE(FileExists(pagina));
   const std::string pasta = Tmp();
   apl.reset();  // the program ends: the registry goes before the viewer
   EXPECT_FALSE(DirectoryExists(pasta));
   delete b;
}

TEST_F(NavegadorExternoTest, PageThatCannotBeOpenedSaysWhy) {
   Documento("Manual", "Apresentação.qvd", PaginaMhtml("Apresentação"));
   Documento("Manual", "Texto.qvd", "um texto, não uma página");
   Documento("Manual", "Removido.qvd", PaginaMhtml("Removido"));
   DesktopTeste desktop;
   TTroca troca(TLinkExterno::Define, desktop.Fn());
   TFormAjuda* manual = Abre(DLL_NewFormManual);
   ASSERT_NE(manual, nullptr);
   auto* lista = manual->findChild<QListWidget*>("LBoxNorda");
   auto* arquivos = manual->findChild<TFileListBox*>("FileListBoxNorda");
   const auto Seleciona = [&](const char* entrada) {
      const auto achados = lista->findItems(QString::fromUtf8(entrada), Qt::MatchExactly);
      ASSERT_EQ(achados.size(), 1) << entrada;
      lista->setCurrentItem(achados[0]);
      avisos.clear();
   };
   ASSERT_NE(arquivos, nullptr);

   Seleciona("Texto");
   manual->AbreNoNavegador();
   EXPECT_EQ(avisos, std::vector<std::string>{"Não foi possível abrir o documento \"Texto\" da "
                                              "ajuda (Help/Manual/Texto.qvd): o arquivo está "
                                              "danificado."});

   Seleciona("Removido");
   fs::remove(Pasta("Manual") + "/Removido.qvd");
   manual->AbreNoNavegador();
   EXPECT_EQ(avisos, std::vector<std::string>{"Não foi possível abrir o documento \"Removido\" da "
                                              "ajuda (Help/Manual/Removido.qvd): o arquivo não "
                                              "existe."});
   EXPECT_TRUE(desktop.urls.empty());
   for (const auto& f : fs::directory_iterator(Tmp()))
      EXPECT_EQ(f.path().extension(), ".mht") << f.path();

   // Nothing on the desktop started a browser.
   desktop.abre = false;
   Seleciona("Apresentação");
   manual->AbreNoNavegador();
   EXPECT_EQ(desktop.urls.size(), 1u);
   EXPECT_EQ(avisos, std::vector<std::string>{"Não foi possível abrir a página no navegador: "
                                              "nenhum navegador da área de trabalho pôde ser "
                                              "iniciado."});
}

TEST_F(NavegadorExternoTest, EveryViewerHasTheButtonAndAnEmptyOneHasItOff) {
   Documento("Livro", "Apresentação.qvd", PaginaMhtml("Livro"));
   Documento("Autores", "Autores.qvd", PaginaMhtml("Autores"));
   Documento("Programa", "Quelvar.qvd", PaginaMhtml("Programa"));
   for (FabricaAjuda f : {DLL_NewFormLivro, DLL_NewFormAutores, DLL_NewFormPrograma}) {
      TFormAjuda* janela = Abre(f);
      ASSERT_NE(janela, nullptr);
      ASSERT_NE(BotaoNavegador(janela), nullptr) << janela->windowTitle().toStdString();
      EXPECT_TRUE(BotaoNavegador(janela)->isEnabled());
   }
   TFormAjuda* vazio = Abre(DLL_NewFormManual);
   ASSERT_NE(vazio, nullptr);
   EXPECT_FALSE(BotaoNavegador(vazio)->isEnabled());
}
