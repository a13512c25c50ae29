// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <cstdint>

#include "AjudaTeste.h"
#include "TDocumentoAjuda.h"
#include "TFileListBox.h"
#include "TLinkExterno.h"
#include "TPoliticaLinks.h"

namespace fs = std::filesystem;

namespace {

QUrl Local(const std::string& path) {
   return QUrl::fromLocalFile(QString::fromStdString(path));
}

// Bytes read by this process so far, all its threads together.
std::uint64_t BytesLidos() {
   std::ifstream io("/proc/self/io");
   std::string campo;
   std::uint64_t valor = 0;
   while (io >> campo >> valor) {
      if (campo == "rchar:")
         return valor;
   }
   return 0;
}

}  // namespace

TEST(HelpNomeModuloTest, DisplayNamesOfDocumentFiles) {
   const struct {
      const char* arquivo;
      const char* nome;
   } casos[] = {
       {"Parte__Um_Dois.qvd", "Parte: Um Dois"},
       {"a___b.qvd", "a:  b"},
       {"a____b.qvd", "a: : b"},
       {"SemExtensao", "SemExtensao"},
       {"duas.partes.qvd", "duas.partes"},
       {"/pasta/com_ponto.d/Nome_Um.qvd", "Nome Um"},
       {"Módulo_1__Trifásicos.qvd", "Módulo 1: Trifásicos"},
   };
   for (const auto& c : casos)
      EXPECT_EQ(TFormAjuda::MontaNomeModulo(c.arquivo), c.nome) << c.arquivo;
}

// Where the links of a page in its folder lead, and what its browser fetches.
TEST(HelpPoliticaLinksTest, PageReachesOnlyItsOwnFolder) {
   QTemporaryDir dir;
   ASSERT_TRUE(dir.isValid());
   const std::string raiz = dir.path().toStdString();
   const std::string pasta = raiz + "/Tmp/Quelvar-1";
   ASSERT_TRUE(ForceDirectories(pasta + "/figuras"));
   for (const std::string& f :
        {pasta + "/outra.html", pasta + "/figuras/a.png", raiz + "/fora.html"})
      std::ofstream(f) << "x";
   fs::create_symlink(raiz + "/fora.html", pasta + "/atalho.html");
   // The page itself is gone once loaded: its folder decides.
   const QUrl pagina = Local(pasta + "/ArqTmp00.mht");
   using D = TPoliticaLinks::Destino;
   const struct {
      QUrl destino;
      D link;
      bool figura;  // fetched as a part of the page
   } casos[] = {
       {Local(pasta + "/outra.html"), D::NaPasta, true},
       {Local(pasta + "/figuras/a.png"), D::NaPasta, true},
       {Local(pasta + "/../../fora.html"), D::Recusado, false},
       {Local(raiz + "/fora.html"), D::Recusado, false},
       {Local(pasta + "/atalho.html"), D::Recusado, false},
       {Local(pasta + "/nao_existe.html"), D::Recusado, false},
       {QUrl("file://outra-maquina" + QString::fromStdString(pasta) + "/outra.html"), D::Recusado,
        false},
       {QUrl("http://127.0.0.1:8080/figura.png"), D::Navegador, false},
       {QUrl("HTTPS://Exemplo.org.br/"), D::Navegador, false},
       {QUrl("mailto:autores@exemplo.org.br"), D::Navegador, false},
       {QUrl("mailto:"), D::Recusado, false},
       {QUrl("https://pagina.quelvar.invalid/"), D::Recusado, false},
       {QUrl("data:text/html,<p>oi</p>"), D::Recusado, true},
       {QUrl("qrc:/help/Quelvar.svg"), D::Recusado, false},
   };
   for (const auto& c : casos) {
      const std::string nome = c.destino.toString().toStdString();
      EXPECT_EQ(TPoliticaLinks::Link(pagina, c.destino), c.link) << nome;
      EXPECT_EQ(TPoliticaLinks::Requisicao(pagina, c.destino, false), c.figura) << nome;
   }
   // The page itself, which the viewer or a followed link loads; nothing of
   // the network, not even as a page.
   EXPECT_TRUE(TPoliticaLinks::Requisicao(pagina, pagina, true));
   EXPECT_FALSE(TPoliticaLinks::Requisicao(pagina, QUrl("http://127.0.0.1:8080/"), true));
   // A page that is no local file has no folder.
   EXPECT_EQ(
       TPoliticaLinks::Link(QUrl("https://quelvar.invalid/a.html"), Local(pasta + "/outra.html")),
       D::Recusado);
}

using HelpTest = AjudaTeste;

TEST_F(HelpTest, PresentationComesFirstAndIsShown) {
   Documento("Livro", "A.qvd", "documento A");
   Documento("Livro", "Apresentação.qvd", "documento Apresentação");
   Documento("Livro", "Parte__Um_Dois.qvd", "documento Parte");
   ASSERT_FALSE(DirectoryExists(Tmp()));

   TFormAjuda* livro = Abre(DLL_NewFormLivro);
   ASSERT_NE(livro, nullptr);
   EXPECT_EQ(Entradas(livro), (std::vector<std::string>{"Apresentação", "A", "Parte: Um Dois"}));
   EXPECT_FALSE(GrupoHelp(livro)->isHidden());
   EXPECT_EQ(GrupoHelp(livro)->title(), "Apresentação");
   // The first document shown made "Tmp" and went there unscrambled.
   EXPECT_EQ(Conteudo(Tmp() + "/Apresentação.qvd.mht"), "documento Apresentação");
   EXPECT_TRUE(avisos.empty());
}

// The program ends when its main window closes, open viewers with it: a
// viewer, which hangs from no window on screen, does not keep it running.
TEST_F(HelpTest, AnOpenViewerDoesNotKeepTheProgramRunning) {
   Documento("Livro", "Apresentação.qvd", "documento Apresentação");
   for (FabricaAjuda fabrica :
        {DLL_NewFormLivro, DLL_NewFormAutores, DLL_NewFormManual, DLL_NewFormPrograma}) {
      TFormAjuda* janela = Abre(fabrica);
      ASSERT_NE(janela, nullptr);
      EXPECT_FALSE(janela->testAttribute(Qt::WA_QuitOnClose))
          << janela->windowTitle().toStdString();
   }
   EXPECT_TRUE(principal->testAttribute(Qt::WA_QuitOnClose));
}

// The engine gives a screen reader the contents of its pages (headings,
// tables, the alternative texts of pictures) only when told so before it
// starts; the first viewer tells it, unless the user already did.
TEST_F(HelpTest, BrowserEngineExposesItsPagesToScreenReaders) {
   Documento("Manual", "Apresentação.qvd", "manual");
   ASSERT_NE(Abre(DLL_NewFormManual), nullptr);
   EXPECT_TRUE(qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"));
}

TEST_F(HelpTest, ListOrderFollowsTheFolderWithPresentationsReversedOnTop) {
   for (const char* nome :
        {"B.qvd", "1_Apresentação.qvd", "a.qvd", "2_Apresentação.qvd", ".oculto"}) {
      Documento("Autores", nome, nome);
   }
   ASSERT_TRUE(ForceDirectories(Pasta("Autores") + "/sub_pasta"));
   TFormAjuda* autores = Abre(DLL_NewFormAutores);
   ASSERT_NE(autores, nullptr);
   EXPECT_EQ(Entradas(autores),
             (std::vector<std::string>{"2 Apresentação", "1 Apresentação", "a", "B"}));
   auto* arquivos = autores->findChild<TFileListBox*>("FileListBoxNorda");
   ASSERT_NE(arquivos, nullptr);
   EXPECT_TRUE(arquivos->isHidden());
   EXPECT_EQ(arquivos->Count(), 4);
   EXPECT_EQ(Conteudo(Tmp() + "/2_Apresentação.qvd.mht"), "2_Apresentação.qvd");
}

TEST_F(HelpTest, MissingOrEmptyFolderGivesAnEmptyListAndSaysSo) {
   for (const bool criaPasta : {false, true}) {
      if (criaPasta) {
         ASSERT_TRUE(ForceDirectories(Pasta("Livro")));
      }
      TFormAjuda* livro = Abre(DLL_NewFormLivro);
      ASSERT_NE(livro, nullptr) << criaPasta;
      EXPECT_TRUE(Entradas(livro).empty()) << criaPasta;
      EXPECT_TRUE(GrupoHelp(livro)->isHidden()) << criaPasta;
      EXPECT_EQ(GrupoHelp(livro)->title(), "<item selecionado>");
      EXPECT_EQ(livro->findChild<QListWidget*>("LBoxNorda")->currentRow(), -1);
      EXPECT_FALSE(DirectoryExists(Tmp()));
   }
   EXPECT_EQ(avisos, std::vector<std::string>(
                         2, "Nenhum documento da ajuda foi encontrado na pasta \"Help/Livro\"."));
}

TEST_F(HelpTest, EachViewerHasItsFolderCaptionAndTemporaryNames) {
   const struct {
      const char* conjunto;
      FabricaAjuda fabrica;
      const char* titulo;
      QSize tamanho;
      const char* tmpQuarto;  // the temporary file of the fourth document (position 3)
   } casos[] = {
       {"Autores", DLL_NewFormAutores, "Orvanta", {1056, 593}, "D.txt.mht"},
       {"Livro", DLL_NewFormLivro, "Orvanta", {1056, 593}, "D.txt.mht"},
       {"Manual", DLL_NewFormManual, "Quelvar:  Manual do Usuário", {1056, 593}, "ArqTmp03.mht"},
   };
   for (const auto& c : casos) {
      for (const char* nome : {"A.txt", "B.txt", "C.txt", "D.txt"}) {
         Documento(c.conjunto, nome, std::string(c.conjunto) + nome);
      }
      TFormAjuda* janela = Abre(c.fabrica);
      ASSERT_NE(janela, nullptr) << c.conjunto;
      EXPECT_EQ(janela->windowTitle(), QString::fromUtf8(c.titulo));
      EXPECT_EQ(janela->size(), c.tamanho) << c.conjunto;
      // Never above every window: an exercise opened later must come on top.
      EXPECT_FALSE(janela->windowFlags() & Qt::WindowStaysOnTopHint);
      EXPECT_TRUE(janela->testAttribute(Qt::WA_DeleteOnClose));
      EXPECT_EQ(janela->findChild<QGroupBox*>("GBoxIndice")->title(), "Conteúdo");

      // Moving the selection shows that document.
      janela->findChild<QListWidget*>("LBoxNorda")->setCurrentRow(3);
      EXPECT_EQ(GrupoHelp(janela)->title(), "D");
      EXPECT_EQ(Conteudo(Tmp() + "/" + c.tmpQuarto), std::string(c.conjunto) + "D.txt")
          << c.conjunto;
      EXPECT_EQ(janela->NomeArquivoTmp("D.txt", 3), Tmp() + "/" + c.tmpQuarto);
   }
   TFormAjuda* manual = Abre(DLL_NewFormManual);
   EXPECT_EQ(manual->NomeArquivoTmp("x", 0), Tmp() + "/ArqTmp00.mht");
   EXPECT_EQ(manual->NomeArquivoTmp("x", 12), Tmp() + "/ArqTmp12.mht");
   EXPECT_EQ(manual->NomeArquivoTmp("x", 123), Tmp() + "/ArqTmp123.mht");
}

// The list shows each name whole, and holds it in the entry's tooltip.
TEST_F(HelpTest, DocumentListShowsWholeNames) {
   for (const char* nome : {"Apresentação_do_Livro.qvd", "Parte_2__Componentes_Simétricas.qvd",
                            "Parte_3__Valores_Por_Unidade.qvd"})
      Documento("Livro", nome, nome);
   TFormAjuda* livro = Abre(DLL_NewFormLivro);
   ASSERT_NE(livro, nullptr);
   livro->show();
   auto* lista = livro->findChild<QListWidget*>("LBoxNorda");
   ASSERT_NE(lista, nullptr);
   const QFontMetrics fm(lista->font());
   ASSERT_EQ(lista->count(), 3);
   for (int i = 0; i < lista->count(); ++i) {
      const QListWidgetItem* item = lista->item(i);
      EXPECT_EQ(item->toolTip(), item->text());
      EXPECT_LE(fm.horizontalAdvance(item->text()), lista->visualItemRect(item).width())
          << item->text().toStdString();
      EXPECT_LE(lista->visualItemRect(item).right(), lista->viewport()->width())
          << item->text().toStdString();
   }
}

TEST_F(HelpTest, ProgramWindowShowsItsPictureInsteadOfTheList) {
   for (const bool comDocumentos : {false, true}) {
      if (comDocumentos) {
         Documento("Programa", "Quelvar.qvd", "sobre o programa");
         Documento("Programa", "Zeta.qvd", "outro");
      }
      TFormAjuda* programa = Abre(DLL_NewFormPrograma);
      ASSERT_NE(programa, nullptr);
      EXPECT_EQ(programa->windowTitle(), "Quelvar (64 bits)");
      EXPECT_EQ(programa->size(), QSize(561, 314));
      EXPECT_TRUE(programa->findChild<QListWidget*>("LBoxNorda")->isHidden());
      auto* imagem = programa->findChild<QLabel*>("ImageQuelvar");
      ASSERT_NE(imagem, nullptr);
      EXPECT_FALSE(imagem->isHidden());
      EXPECT_EQ(imagem->pixmap().size(), QSize(129, 113));
      auto* fechar = programa->findChild<QToolButton*>("ButClose");
      ASSERT_NE(fechar, nullptr);
      EXPECT_EQ(fechar->text(), "   Fechar");
      EXPECT_EQ(GrupoHelp(programa)->isHidden(), !comDocumentos);
      if (comDocumentos) {
         EXPECT_EQ(Conteudo(Tmp() + "/Quelvar.qvd.mht"), "sobre o programa");
      }
   }
}

// A document that cannot be shown names itself and leaves no page in "Tmp";
// the caption follows the choice.
TEST_F(HelpTest, DocumentThatCannotBeShownSaysWhichItIs) {
   const struct {
      const char* arquivo;
      const char* entrada;
      void (*estraga)(const std::string& documento);
      const char* motivo;
   } casos[] = {
       {"Removido.qvd", "Removido", [](const std::string& d) { fs::remove(d); },
        "o arquivo não existe"},
       {"Vazio.qvd", "Vazio", [](const std::string& d) { std::ofstream(d, std::ios::trunc); },
        "o arquivo está vazio"},
       {"Parte__Danificada.qvd", "Parte: Danificada",
        [](const std::string& d) { std::ofstream(d) << "isto não é hexadecimal\n"; },
        "o arquivo está danificado"},
       // Lines that hold no byte.
       {"So_Fins_de_Linha.qvd", "So Fins de Linha",
        [](const std::string& d) { std::ofstream(d) << "\n\n\n"; }, "o arquivo está danificado"},
       // Half a byte at the end of a line.
       {"Impar.qvd", "Impar", [](const std::string& d) { std::ofstream(d) << "4A4\n"; },
        "o arquivo está danificado"},
       {"Pasta.qvd", "Pasta",
        [](const std::string& d) {
           fs::remove(d);
           fs::create_directory(d);
        },
        "o arquivo está danificado"},
       // Digits that restore, with another key, to bytes of every value.
       {"Outra_Chave.qvd", "Outra Chave",
        [](const std::string& d) {
           const std::string plano = d + ".txt";
           std::ofstream(plano) << PaginaMhtml("Uma página que outra chave cifrou");
           std::unique_ptr<VTCript> outra(DLL_NewObjCript(nullptr));
           outra->DefineChave("uma chave que não é a do programa");
           ASSERT_TRUE(outra->DoFile(plano, d));
           fs::remove(plano);
        },
        "o arquivo não pôde ser decifrado: foi cifrado com outra chave ou está corrompido"},
   };
   Documento("Livro", "Apresentação.qvd", "primeiro");
   for (const auto& c : casos)
      Documento("Livro", c.arquivo, "bom até agora");
   TFormAjuda* livro = Abre(DLL_NewFormLivro);
   ASSERT_NE(livro, nullptr);
   ASSERT_TRUE(avisos.empty());
   auto* lista = livro->findChild<QListWidget*>("LBoxNorda");
   for (const auto& c : casos) {
      avisos.clear();
      c.estraga(Pasta("Livro") + "/" + c.arquivo);
      const auto achados = lista->findItems(QString::fromUtf8(c.entrada), Qt::MatchExactly);
      ASSERT_EQ(achados.size(), 1) << c.entrada;
      lista->setCurrentItem(achados[0]);
      EXPECT_EQ(GrupoHelp(livro)->title().toStdString(), c.entrada);
      EXPECT_FALSE(FileExists(Tmp() + "/" + c.arquivo + ".mht")) << c.entrada;
      EXPECT_EQ(avisos, std::vector<std::string>{
                            "Não foi possível abrir o documento \"" + std::string(c.entrada) +
                            "\" da ajuda (Help/Livro/" + c.arquivo + "): " + c.motivo + "."});
   }
}

// A huge document is refused from its size, and told as too large, with the
// bound: not a byte of it is read, and no page of it is written. The file is
// sparse, so the test writes nothing.
TEST_F(HelpTest, HugeDocumentIsRefusedAsTooLargeWithoutReadingIt) {
   ASSERT_TRUE(fs::exists("/proc/self/io"));
   Documento("Livro", "Apresentação.qvd", "primeiro");
   Documento("Livro", "Enorme.qvd", "o começo de um documento enorme");
   const std::string enorme = Pasta("Livro") + "/Enorme.qvd";
   constexpr std::uintmax_t kGiB = std::uintmax_t{1} << 30;
   fs::resize_file(enorme, kGiB);
   TFormAjuda* livro = Abre(DLL_NewFormLivro);
   ASSERT_NE(livro, nullptr);
   ASSERT_TRUE(avisos.empty());
   auto* lista = livro->findChild<QListWidget*>("LBoxNorda");

   const std::uint64_t antes = BytesLidos();
   lista->setCurrentRow(1);
   const std::uint64_t lidos = BytesLidos() - antes;
   EXPECT_EQ(avisos, std::vector<std::string>{"Não foi possível abrir o documento \"Enorme\" da "
                                              "ajuda (Help/Livro/Enorme.qvd): o arquivo é "
                                              "grande demais (a ajuda abre documentos de até "
                                              "8 MiB)."});
   // Far less than the bound on a document, which is far less than the file.
   EXPECT_LT(lidos, TDocumentoAjuda::kTamanhoMaximo / 8);
   EXPECT_FALSE(FileExists(Tmp() + "/Enorme.qvd.mht"));

   // One byte past the bound is refused just the same; the bound itself is not.
   for (const std::uintmax_t tamanho :
        {TDocumentoAjuda::kTamanhoMaximo + 1, TDocumentoAjuda::kTamanhoMaximo}) {
      std::string linha(static_cast<size_t>(tamanho), '0');
      linha.replace(linha.size() - 2, 2, "\r\n");
      {
         std::ofstream out(enorme, std::ios::binary | std::ios::trunc);
         out << linha;
      }
      EXPECT_EQ(TDocumentoAjuda::Verifica(enorme), tamanho > TDocumentoAjuda::kTamanhoMaximo
                                                       ? TDocumentoAjuda::Estado::Grande
                                                       : TDocumentoAjuda::Estado::Bom)
          << tamanho;
   }
}

// The link of a page that the browser did not follow: a web or mail address
// goes to the desktop, anything else is refused, each saying so.
TEST_F(HelpTest, LinkOutOfTheDocumentGoesToTheDesktopOrIsRefused) {
   Documento("Livro", "Apresentação.qvd", "primeiro");
   TFormAjuda* livro = Abre(DLL_NewFormLivro);
   ASSERT_NE(livro, nullptr);
   std::vector<QUrl> abertos;
   bool desktopAbre = true;
   TTroca desktop(TLinkExterno::Define, [&](const QUrl& url) {
      abertos.push_back(url);
      return desktopAbre;
   });
   const struct {
      const char* url;
      bool desktop;
   } casos[] = {
       {"http://127.0.0.1:8080/pagina", true},
       {"https://www.exemplo.org.br/livro?capitulo=2", true},
       {"mailto:autores@exemplo.org.br", true},
       {"file:///etc/passwd", false},
       {"ftp://exemplo.org.br/arquivo", false},
       {"javascript:alert(1)", false},
       // The domain the parts of a web archive are named in.
       {"https://quelvar.invalid/Manual/modulo1.html", false},
   };
   for (const auto& c : casos) {
      abertos.clear();
      avisos.clear();
      const QUrl url(QString::fromUtf8(c.url));
      livro->LinkRecusado(url);
      if (c.desktop) {
         EXPECT_EQ(abertos, std::vector<QUrl>{url}) << c.url;
         EXPECT_TRUE(avisos.empty()) << c.url;
      } else {
         EXPECT_TRUE(abertos.empty()) << c.url;
         EXPECT_EQ(avisos, std::vector<std::string>{"O endereço \"" + std::string(c.url) +
                                                    "\" leva para fora do documento e não é "
                                                    "aberto pela ajuda."});
      }
   }
   // Nothing on the desktop took it.
   desktopAbre = false;
   avisos.clear();
   livro->LinkRecusado(QUrl("https://www.exemplo.org.br/"));
   EXPECT_EQ(avisos, std::vector<std::string>{"Não foi possível abrir o endereço "
                                              "\"https://www.exemplo.org.br/\": nenhum programa "
                                              "da área de trabalho o abriu."});
   // A long address is cut in the message.
   avisos.clear();
   livro->LinkRecusado(QUrl("file:///" + QString(500, 'x')));
   ASSERT_EQ(avisos.size(), 1u);
   EXPECT_LT(avisos[0].size(), 250u);
}

TEST_F(HelpTest, ClickingTheShownEntryUnscramblesItAgain) {
   Documento("Manual", "Apresentação.qvd", "manual");
   TFormAjuda* manual = Abre(DLL_NewFormManual);
   ASSERT_NE(manual, nullptr);
   const std::string tmp = Tmp() + "/ArqTmp00.mht";
   ASSERT_TRUE(FileExists(tmp));
   fs::remove(tmp);
   auto* lista = manual->findChild<QListWidget*>("LBoxNorda");
   emit lista->itemClicked(lista->item(0));
   EXPECT_EQ(Conteudo(tmp), "manual");
}

TEST_F(HelpTest, DocumentCompleteDeletesOnlyTheViewersOwnTemporaryFile) {
   Documento("Livro", "Apresentação.qvd", "livro");
   TFormAjuda* livro = Abre(DLL_NewFormLivro);
   ASSERT_NE(livro, nullptr);
   const std::string meu = Tmp() + "/Apresentação.qvd.mht";
   const std::string fora = base + "/importante.txt";
   const std::string alheio = Tmp() + "/outro.mht";
   std::ofstream(fora) << "dados do estudante";
   std::ofstream(alheio) << "de outra janela";

   livro->WebBrowserDocumentComplete(Local(fora));
   livro->WebBrowserDocumentComplete(Local(alheio));
   livro->WebBrowserDocumentComplete(QUrl("https://quelvar.invalid/Apresenta%C3%A7%C3%A3o.html"));
   EXPECT_TRUE(FileExists(fora));
   EXPECT_TRUE(FileExists(alheio));
   EXPECT_TRUE(FileExists(meu));

   livro->WebBrowserDocumentComplete(Local(meu));
   EXPECT_FALSE(FileExists(meu));
   // Once loaded, the name is no longer this viewer's to delete.
   std::ofstream(meu) << "de novo";
   livro->WebBrowserDocumentComplete(Local(meu));
   EXPECT_TRUE(FileExists(meu));
}

TEST_F(HelpTest, SharedTemporaryFileGoesWhenTheLastViewerHasLoadedIt) {
   Documento("Livro", "Apresentação.qvd", "livro");
   TFormAjuda* a = Abre(DLL_NewFormLivro);
   TFormAjuda* b = Abre(DLL_NewFormLivro);
   ASSERT_NE(a, nullptr);
   ASSERT_NE(b, nullptr);
   const std::string tmp = Tmp() + "/Apresentação.qvd.mht";
   a->WebBrowserDocumentComplete(Local(tmp));
   EXPECT_TRUE(FileExists(tmp));
   b->WebBrowserDocumentComplete(Local(tmp));
   EXPECT_FALSE(FileExists(tmp));

   // A viewer closed before its document loaded no longer holds the file.
   TFormAjuda* c = Abre(DLL_NewFormLivro);
   TFormAjuda* d = Abre(DLL_NewFormLivro);
   delete c;
   d->WebBrowserDocumentComplete(Local(tmp));
   EXPECT_FALSE(FileExists(tmp));
}

// No event loop runs here, so no browser ever finishes its page: each viewer
// is closed before its page loaded, and its page goes with it.
TEST_F(HelpTest, ViewerClosedBeforeItsPageLoadedRemovesThePage) {
   Documento("Livro", "Apresentação.qvd", "livro");
   Documento("Livro", "Parte_2.qvd", "segunda");
   const std::string primeira = Tmp() + "/Apresentação.qvd.mht";
   const std::string segunda = Tmp() + "/Parte_2.qvd.mht";
   for (int vez = 0; vez < 4; ++vez) {
      QPointer<TFormAjuda> livro = Abre(DLL_NewFormLivro);
      ASSERT_FALSE(livro.isNull());
      livro->show();
      ASSERT_TRUE(FileExists(primeira)) << vez;
      if (vez % 2)
         livro->findChild<QListWidget*>("LBoxNorda")->setCurrentRow(1);
      livro->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ASSERT_TRUE(livro.isNull()) << vez;
      EXPECT_TRUE(fs::is_empty(Tmp())) << vez;
   }

   // A page another open viewer still waits for stays until that one closes.
   TFormAjuda* a = Abre(DLL_NewFormLivro);
   TFormAjuda* b = Abre(DLL_NewFormLivro);
   delete a;
   EXPECT_EQ(Conteudo(primeira), "livro");
   delete b;
   EXPECT_FALSE(FileExists(primeira));
   EXPECT_FALSE(FileExists(segunda));
}

// Pages an earlier version left directly in "Tmp" go when a viewer opens; nothing else in "Tmp" is
// touched, nor anything a link there leads to.
TEST_F(HelpTest, ViewerRemovesOnlyRestoredPagesAnEarlierRunLeft) {
   Documento("Livro", "Apresentação.qvd", "livro");
   Documento("Livro", "Parte_2.qvd", "segunda");
   Documento("Autores", "Autores.qvd", "autores");
   ASSERT_TRUE(ForceDirectories(PastaTmp() + "/Autores.qvd.mht"));  // a folder of that name
   const std::string fora = base + "/fora.txt";
   std::ofstream(fora) << "dados do estudante";
   fs::create_symlink(fora, PastaTmp() + "/Parte_2.qvd.mht");
   const std::vector<std::string> antigas = {"ArqTmp03.mht", "ArqTmp123.mht",
                                             "Apresentação.qvd.mht"};
   const std::vector<std::string> alheias = {"ArqTmp3.mht", "ArqTmpXY.mht", "notas.mht",
                                             "Parte_2.qvd", "Autores.mht",  "Parte_2.qvd.mht.bak"};
   for (const auto& nome : antigas)
      std::ofstream(PastaTmp() + "/" + nome) << "página antiga";
   for (const auto& nome : alheias)
      std::ofstream(PastaTmp() + "/" + nome) << "de outro";
   std::ofstream(PastaTmp() + "/Autores.qvd.mht/dentro.mht") << "de outro";

   TFormAjuda* manual = Abre(DLL_NewFormManual);  // no documents of its own
   ASSERT_NE(manual, nullptr);
   for (const auto& nome : antigas)
      EXPECT_FALSE(FileExists(PastaTmp() + "/" + nome)) << nome;
   for (const auto& nome : alheias)
      EXPECT_EQ(Conteudo(PastaTmp() + "/" + nome), "de outro") << nome;
   EXPECT_TRUE(fs::is_symlink(PastaTmp() + "/Parte_2.qvd.mht"));
   EXPECT_EQ(Conteudo(fora), "dados do estudante");
   EXPECT_TRUE(FileExists(PastaTmp() + "/Autores.qvd.mht/dentro.mht"));
}

// A "Tmp" that is a link to another folder is not cleaned.
TEST_F(HelpTest, TmpThatIsALinkIsLeftAlone) {
   Documento("Livro", "Apresentação.qvd", "livro");
   const std::string outra = base + "/outra";
   ASSERT_TRUE(ForceDirectories(outra));
   std::ofstream(outra + "/ArqTmp00.mht") << "de outro";
   fs::create_directory_symlink(outra, PastaTmp());
   TFormAjuda* manual = Abre(DLL_NewFormManual);
   ASSERT_NE(manual, nullptr);
   EXPECT_EQ(Conteudo(outra + "/ArqTmp00.mht"), "de outro");
}

TEST_F(HelpTest, FactoriesAnswerNullWithoutAnInfoSet) {
   std::unique_ptr<VTApl> vazio(NewObjApl(nullptr, nullptr));
   for (FabricaAjuda f :
        {DLL_NewFormAutores, DLL_NewFormLivro, DLL_NewFormManual, DLL_NewFormPrograma}) {
      EXPECT_EQ(f(principal.get(), vazio.get(), nullptr), nullptr);
   }
   EXPECT_TRUE(principal->findChildren<TFormAjuda*>().isEmpty());
}

// Esc closes every viewer, as "Fechar" does, wherever its focus is.
TEST_F(HelpTest, EscClosesEveryViewer) {
   Documento("Livro", "Apresentação.qvd", "livro");
   const std::pair<const char*, FabricaAjuda> fabricas[] = {{"autores", DLL_NewFormAutores},
                                                            {"livro", DLL_NewFormLivro},
                                                            {"manual", DLL_NewFormManual},
                                                            {"programa", DLL_NewFormPrograma}};
   for (const auto& [nome, fabrica] : fabricas) {
      QPointer<TFormAjuda> janela = Abre(fabrica);
      ASSERT_FALSE(janela.isNull()) << nome;
      janela->show();
      janela->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(janela)) << nome;
      QWidget* foco = QApplication::focusWidget();
      QTest::keyClick(foco ? foco : janela.data(), Qt::Key_Escape);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(janela.isNull()) << nome;
   }
}

TEST_F(HelpTest, ClosingFreesTheViewer) {
   Documento("Livro", "Apresentação.qvd", "livro");
   for (const bool botao : {true, false}) {
      QPointer<TFormAjuda> livro = Abre(DLL_NewFormLivro);
      ASSERT_FALSE(livro.isNull());
      livro->show();
      if (botao) {
         auto* fechar = livro->findChild<QToolButton*>("ButClose");
         ASSERT_NE(fechar, nullptr);
         EXPECT_EQ(fechar->text(), "Fechar");
         fechar->click();
      } else {
         livro->close();
      }
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(livro.isNull()) << botao;
   }
}
