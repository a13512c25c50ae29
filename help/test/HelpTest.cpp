#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QUrl>

#include "AjudaTeste.h"
#include "TFileListBox.h"

namespace fs = std::filesystem;

namespace {

QUrl Local(const std::string& path) {
   return QUrl::fromLocalFile(QString::fromStdString(path));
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

TEST_F(HelpTest, MissingOrEmptyFolderGivesAnEmptyListAndNoDocument) {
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
   EXPECT_TRUE(avisos.empty());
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

TEST_F(HelpTest, EntryWhoseFileIsGoneOnlyChangesTheCaption) {
   Documento("Livro", "Apresentação.qvd", "primeiro");
   Documento("Livro", "Segundo.qvd", "segundo");
   TFormAjuda* livro = Abre(DLL_NewFormLivro);
   ASSERT_NE(livro, nullptr);
   fs::remove(Pasta("Livro") + "/Segundo.qvd");
   livro->findChild<QListWidget*>("LBoxNorda")->setCurrentRow(1);
   EXPECT_EQ(GrupoHelp(livro)->title(), "Segundo");
   EXPECT_FALSE(FileExists(Tmp() + "/Segundo.qvd.mht"));
   EXPECT_TRUE(avisos.empty());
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

TEST_F(HelpTest, FactoriesAnswerNullWithoutAnInfoSet) {
   std::unique_ptr<VTApl> vazio(NewObjApl(nullptr, nullptr));
   for (FabricaAjuda f :
        {DLL_NewFormAutores, DLL_NewFormLivro, DLL_NewFormManual, DLL_NewFormPrograma}) {
      EXPECT_EQ(f(principal.get(), vazio.get(), nullptr), nullptr);
   }
   EXPECT_TRUE(principal->findChildren<TFormAjuda*>().isEmpty());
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
