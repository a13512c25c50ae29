// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window that the main menu opens shows whole values and speaks to the
// screen reader and the keyboard: each is opened through the menu as the
// student opens it, its edits are checked with the widest texts of their
// formats, its controls' names and its Tab cycle. A module that comes later adds the menu
// paths of its windows to the table.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Cript.h"
#include "Funcao.h"
#include "JanelasTestApoio.h"
#include "PastaTeste.h"
#include "Rtl.h"
#include "TFormMain.h"
#include "TInfosetTeste.h"
#include "TTroca.h"
#include "Teclado.h"
#include "VTApl.h"
#include "VTInfoset.h"
#include "VerificaAcessibilidade.h"
#include "VerificaArvoreAcessivel.h"
#include "VerificaEditsValor.h"

namespace {

// The captions from the menu bar down to the item; blanks as the menus have them.
struct TCaminhoJanela {
   std::vector<std::string> caminho;
};

const TCaminhoJanela kJanelas[] = {
    {{"Trifásicos Equil.     ", "Ligação Estrela", "Relações entre tensões de fase e de linha"}},
    {{"Trifásicos Equil.     ", "Ligação Estrela", "Relações entre tensões e correntes"}},
    {{"Trifásicos Equil.     ", "Ligação Triângulo",
      "Relacões entre correntes de fase e de linha"}},
    {{"Trifásicos Equil.     ", "Ligação Triângulo", "Relações entre tensões e correntes"}},
    {{"Trifásicos Equil.     ", "Potência e método dos 2 wattímetros"}},
    {{"Conversão     "}},
    {{"Comp. Simétricas     ", "Tensões"}},
    {{"Comp. Simétricas     ", "Correntes"}},
    {{"Comp. Simétricas     ", "Potência"}},
    {{"Comp. Simétricas     ", "Transformador DY", "Carga entre fase A e terra"}},
    {{"Comp. Simétricas     ", "Transformador DY", "Carga entre fases B e C"}},
    {{"Comp. Simétricas     ", "Transformador DY",
      "Impedância entre {B, N'} e {C, N'}, e impedância entre N' e terra  "}},
    {{"Valores PU     ", "Relações entre grandezas de base"}},
    {{"Valores PU     ", "Estudo de transformadores",
      "Banco de 3 transformadores monofásicos de 2 enrolamentos"}},
    {{"Valores PU     ", "Estudo de transformadores",
      "Banco de 3 transformadores monofásicos de 3 enrolamentos"}},
    {{"Valores PU     ", "Estudo de transformadores",
      "Transformador trifásico de 2 enrolamentos em carga"}},
    {{"Valores PU     ", "Estudo de transformadores",
      "Transformador trifásico de 3 enrolamentos em carga"}},
    {{"Valores PU     ", "Valores de base e cálculo de impedâncias"}},
    {{"Valores PU     ", "Transformadores em paralelo com choque de bases"}},
    {{"Trifásicos Deseq.     ", "Cálculo de redes trifásicas desequilibradas"}},
};

std::string Nome(const TCaminhoJanela& j) {
   std::string nome;
   for (const std::string& parte : j.caminho)
      nome += (nome.empty() ? "" : " > ") + parte;
   return nome;
}

void PrintTo(const TCaminhoJanela& j, std::ostream* os) {
   *os << Nome(j);
}

QAction* BuscaAcao(const QList<QAction*>& acoes, const std::vector<std::string>& caminho,
                   size_t nivel) {
   for (QAction* a : acoes) {
      if (TextoSemMnemonico(a->text()).toStdString() != caminho[nivel])
         continue;
      if (nivel + 1 == caminho.size())
         return a;
      return a->menu() ? BuscaAcao(a->menu()->actions(), caminho, nivel + 1) : nullptr;
   }
   return nullptr;
}

class MenuWindowsTest : public ::testing::TestWithParam<TCaminhoJanela> {
protected:
   TTroca<AvisoFn> aviso{DefineAviso, [](const std::string&) {}};
};

// Opens the window of the menu path as the student does, on the shown main
// window. A modal window is taken and closed as soon as its event loop runs,
// so that the item's handler returns; a modeless one is simply left open.
// Either way it is shown again, modeless, for the checks.
QWidget* AbreJanela(TFormMain& principal, const TCaminhoJanela& caminho) {
   principal.show();
   QAction* acao = BuscaAcao(principal.MainMenu()->actions(), caminho.caminho, 0);
   if (!acao) {
      ADD_FAILURE() << Nome(caminho) << ": no such menu item";
      return nullptr;
   }
   QWidget* janela = nullptr;
   QTimer::singleShot(0, [&janela] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
         janela = modal;
         modal->close();
      }
   });
   const QSet<QWidget*> antes = JanelasVisiveis();
   acao->trigger();
   QCoreApplication::processEvents();
   if (!janela) {
      const QSet<QWidget*> novas = JanelasVisiveis() - antes;
      if (novas.size() != 1) {
         ADD_FAILURE() << Nome(caminho) << ": " << novas.size() << " windows opened";
         return nullptr;
      }
      janela = *novas.begin();
   }
   janela->show();
   return janela;
}

// The items of the main menu that open no window of their own for the table
// above: the main window's "Fechar", the help viewers (the help library's
// tests and JanelasAjuda below) and the database window (module 5's tests
// drive it and its editor).
const TCaminhoJanela kSemJanelaNaTabela[] = {
    {{"   Fechar     "}},
    {{"Ajuda", "Sobre o livro..."}},
    {{"Ajuda", "Sobre os autores..."}},
    {{"Ajuda", "Sobre o programa Quelvar..."}},
    {{"Ajuda", "Manual do Usuário"}},
    {{"Trifásicos Deseq.     ", "Base de Dados de Linhas de Alta, Média e Baixa Tensão"}},
};

// A window added to a module's menu is added to the table too, or the
// checks above would silently leave it out.
TEST(MenuWindows, EveryMenuItemHasItsWindowInTheTable) {
   TTroca aviso(DefineAviso, [](const std::string&) {});
   TFormMain principal;
   // The paths as the menu walk names them: each caption trimmed.
   const auto NomeAparado = [](const TCaminhoJanela& j) {
      std::string nome;
      for (const std::string& parte : j.caminho)
         nome +=
             (nome.empty() ? "" : " > ") + QString::fromStdString(parte).trimmed().toStdString();
      return nome;
   };
   std::vector<std::string> itens, conhecidos;
   for (const auto& folha : FolhasDoMenu(principal.MainMenu()))
      itens.push_back(folha.second);
   for (const TCaminhoJanela& j : kJanelas)
      conhecidos.push_back(NomeAparado(j));
   for (const TCaminhoJanela& j : kSemJanelaNaTabela)
      conhecidos.push_back(NomeAparado(j));
   for (const std::string& item : itens)
      EXPECT_NE(std::find(conhecidos.begin(), conhecidos.end(), item), conhecidos.end())
          << item << ": a menu item missing from kJanelas";
   for (const std::string& conhecido : conhecidos)
      EXPECT_NE(std::find(itens.begin(), itens.end(), conhecido), itens.end())
          << conhecido << ": no such menu item";
}

TEST_P(MenuWindowsTest, EveryValueFitsItsEdit) {
   TFormMain principal;
   QWidget* janela = AbreJanela(principal, GetParam());
   ASSERT_NE(janela, nullptr);
   VerificaEditsValor(janela, Nome(GetParam()));
   // The windows are drawn to fit a 1280 x 800 screen.
   EXPECT_LE(janela->frameGeometry().width(), 1280) << Nome(GetParam());
   EXPECT_LE(janela->frameGeometry().height(), 800) << Nome(GetParam());
   janela->hide();
}

// What a screen reader and a keyboard user meet in every window the menu
// opens: each control that takes the focus says what it holds, no two edits
// share a name, one Tab cycle reaches every value, and no control shown in
// the window's tree (Tab or not) is heard by its role alone.
TEST_P(MenuWindowsTest, EveryControlIsNamedAndEveryValueReachedByTab) {
   TFormMain principal;
   QWidget* janela = AbreJanela(principal, GetParam());
   ASSERT_NE(janela, nullptr);
   VerificaNomesAcessiveis(janela, Nome(GetParam()));
   VerificaCicloTab(janela, Nome(GetParam()));
   VerificaLeituraDosValores(janela, Nome(GetParam()));
   EXPECT_EQ(ControlesSemNome(janela).join(QStringLiteral("; ")).toStdString(), "")
       << Nome(GetParam());
   // The button a tool bar shows only when its buttons do not fit: named too.
   for (QToolBar* barra : janela->findChildren<QToolBar*>()) {
      for (QToolButton* b : barra->findChildren<QToolButton*>("qt_toolbar_ext_button"))
         EXPECT_FALSE(NomeAcessivel(b).isEmpty())
             << Nome(GetParam()) << " " << barra->objectName().toStdString();
   }
   janela->hide();
}

// The main window shown on a study folder of its own, with the viewer "Sobre
// o Livro" opened from its menu.
QPointer<QWidget> AbreLivro(TFormMain& principal, PastaTeste& pasta) {
   ForceDirectories(pasta.Arquivo("Help/Livro"));
   TrocaPorInfosetTeste(principal.Apl(), pasta.Caminho());
   principal.show();
   principal.findChild<QAction*>("SobreoLivro1")->trigger();
   QPointer<QWidget> livro;
   for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("TFormLivro") && w->isVisible())
         livro = w;
   return livro;
}

// A click through the window system on a widget's centre.
void Clica(QWidget* w) {
   QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {},
                     w->mapTo(w->window(), w->rect().center()));
}

// A help viewer never stays above the other windows: an exercise opened while
// one is up comes on top and takes the student's typing, and the viewer's
// "Fechar" works once the exercise is closed. Input goes through the window
// system, where a window that a modal one blocks gets none.
TEST(HelpViewers, ViewerNeverHidesAnExercise) {
   TTroca aviso(DefineAviso, [](const std::string&) {});
   TFormMain principal;
   PastaTeste pasta;
   QPointer<QWidget> livro = AbreLivro(principal, pasta);
   ASSERT_FALSE(livro.isNull());
   EXPECT_FALSE(livro->windowFlags() & Qt::WindowStaysOnTopHint);
   ASSERT_TRUE(QTest::qWaitForWindowActive(livro));

   bool exposta = false;
   QString digitado;
   QTimer::singleShot(0, [&] {
      QWidget* exercicio = QApplication::activeModalWidget();
      if (!exercicio)
         return;
      // The viewer does not keep the exercise under it: the exercise is shown,
      // exposed, and the modal window that takes the input.
      exposta = QTest::qWaitForWindowExposed(exercicio) && exercicio->isVisible();
      for (QLineEdit* e : exercicio->findChildren<QLineEdit*>()) {
         if (e->isEnabled() && !e->isReadOnly()) {
            e->setFocus();
            for (char c : std::string("12.5"))
               QTest::keyClick(exercicio->windowHandle(), c);
            digitado = e->text();
            break;
         }
      }
      exercicio->close();
   });
   QAction* acao = BuscaAcao(
       principal.MainMenu()->actions(),
       {"Trifásicos Equil.     ", "Ligação Estrela", "Relações entre tensões de fase e de linha"},
       0);
   ASSERT_NE(acao, nullptr);
   acao->trigger();
   EXPECT_TRUE(exposta);
   EXPECT_EQ(digitado, "12.5");

   ASSERT_FALSE(livro.isNull());
   auto* fechar = livro->findChild<QToolButton*>("ButClose");
   ASSERT_NE(fechar, nullptr);
   livro->activateWindow();
   ASSERT_TRUE(QTest::qWaitForWindowActive(livro));
   QTest::mouseClick(livro->windowHandle(), Qt::LeftButton, {},
                     fechar->mapTo(livro, fechar->rect().center()));
   QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
   EXPECT_TRUE(livro.isNull());
}

// An exercise is modal to the main window only: while it is open, a click on
// the main menu opens nothing, and a viewer opened before it still takes the
// mouse, so its "Fechar" closes it. Closing the exercise ends the call.
TEST(HelpViewers, ViewerStaysUsableWhileAnExerciseIsOpen) {
   TTroca aviso(DefineAviso, [](const std::string&) {});
   TFormMain principal;
   PastaTeste pasta;
   QPointer<QWidget> livro = AbreLivro(principal, pasta);
   ASSERT_FALSE(livro.isNull());
   ASSERT_TRUE(QTest::qWaitForWindowExposed(livro));

   bool aberto = false;
   bool menuAbriu = true;
   bool livroFechou = false;
   QTimer::singleShot(0, [&] {
      QWidget* exercicio = QApplication::activeModalWidget();
      if (!exercicio)
         return;
      aberto = exercicio->isVisible() && exercicio->windowModality() == Qt::WindowModal;
      QMenuBar* barra = principal.MainMenu();
      const QList<QAction*> itens = barra->actions();
      if (!itens.isEmpty()) {
         QTest::mouseClick(principal.windowHandle(), Qt::LeftButton, {},
                           barra->mapTo(&principal, barra->actionGeometry(itens[0]).center()));
      }
      menuAbriu = QApplication::activePopupWidget() != nullptr;
      if (QWidget* popup = QApplication::activePopupWidget())
         popup->close();
      if (!livro.isNull()) {
         if (auto* fechar = livro->findChild<QToolButton*>("ButClose"))
            Clica(fechar);
      }
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      livroFechou = livro.isNull();
      exercicio->close();
   });
   QAction* acao = BuscaAcao(
       principal.MainMenu()->actions(),
       {"Trifásicos Equil.     ", "Ligação Estrela", "Relações entre tensões de fase e de linha"},
       0);
   ASSERT_NE(acao, nullptr);
   acao->trigger();
   EXPECT_TRUE(aberto);
   EXPECT_FALSE(menuAbriu);
   EXPECT_TRUE(livroFechou);
}

// The manual viewers on screen.
std::vector<QWidget*> Manuais() {
   std::vector<QWidget*> manuais;
   for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("TFormManual") && w->isVisible())
         manuais.push_back(w);
   return manuais;
}

// F1 where the keyboard is: on the focused control of the active window.
void TeclaF1() {
   QWidget* alvo =
       QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
   ASSERT_NE(alvo, nullptr);
   QTest::keyClick(alvo, Qt::Key_F1);
}

bool Ativa(QWidget* janela) {
   return QTest::qWaitFor([janela] { return QApplication::activeWindow() == janela; });
}

// F1 opens the user manual from every window: the main window, an exercise
// (modal to it), the converter and its phasor window. The viewer opened
// beside an exercise takes the mouse, and the exercise keeps its answer.
// The manual's folder is empty, so that no browser engine starts.
TEST(HelpViewers, F1OpensTheManualFromEveryWindow) {
   TTroca aviso(DefineAviso, [](const std::string&) {});
   TFormMain principal;
   PastaTeste pasta;
   ForceDirectories(pasta.Arquivo("Help/Manual"));
   TrocaPorInfosetTeste(principal.Apl(), pasta.Caminho());
   const auto fechaManuais = [] {
      for (QWidget* m : Manuais())
         m->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
   };
   principal.show();
   principal.activateWindow();
   ASSERT_TRUE(Ativa(&principal));
   EXPECT_TRUE(principal.findChild<QAction*>("ActionManual")->toolTip().endsWith("(F1)"));

   TeclaF1();
   EXPECT_EQ(Manuais().size(), 1u) << "main window";
   fechaManuais();

   size_t noExercicio = 0;
   bool viewerFechou = false;
   bool exercicioAberto = false;
   QTimer::singleShot(0, [&] {
      QWidget* exercicio = QApplication::activeModalWidget();
      if (!exercicio)
         return;
      TeclaF1();
      const std::vector<QWidget*> manuais = Manuais();
      noExercicio = manuais.size();
      if (noExercicio == 1) {
         QPointer<QWidget> manual = manuais[0];
         auto* fechar = manual->findChild<QToolButton*>("ButClose");
         if (fechar && QTest::qWaitForWindowExposed(manual))
            Clica(fechar);
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         viewerFechou = manual.isNull();
      }
      exercicioAberto = exercicio->isVisible();
      exercicio->close();
   });
   QAction* exercicio = BuscaAcao(
       principal.MainMenu()->actions(),
       {"Trifásicos Equil.     ", "Ligação Estrela", "Relações entre tensões de fase e de linha"},
       0);
   ASSERT_NE(exercicio, nullptr);
   exercicio->trigger();
   EXPECT_EQ(noExercicio, 1u) << "exercise";
   EXPECT_TRUE(viewerFechou);
   EXPECT_TRUE(exercicioAberto);
   fechaManuais();

   QAction* conversao = BuscaAcao(principal.MainMenu()->actions(), {"Conversão     "}, 0);
   ASSERT_NE(conversao, nullptr);
   conversao->trigger();
   QWidget* conversor = nullptr;
   for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("TFormMod04") && w->isVisible())
         conversor = w;
   ASSERT_NE(conversor, nullptr);
   ASSERT_TRUE(Ativa(conversor));
   TeclaF1();
   EXPECT_EQ(Manuais().size(), 1u) << "converter";
   fechaManuais();
   conversor->activateWindow();
   ASSERT_TRUE(Ativa(conversor));
   if (auto* valor = conversor->findChild<QLineEdit*>("EditD0A"))
      valor->setText("100");
   QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
   QWidget* fasores = conversor->findChild<QWidget*>("FormFasor");
   ASSERT_NE(fasores, nullptr);
   ASSERT_TRUE(QTest::qWaitFor([fasores] { return fasores->isVisible(); }));
   fasores->activateWindow();
   ASSERT_TRUE(Ativa(fasores));
   TeclaF1();
   EXPECT_EQ(Manuais().size(), 1u) << "phasor window";
   fechaManuais();
   conversor->close();
}

// The program starts without the browser engine; the first viewer loads it and
// shows its document: the temporary web archive goes once the page is loaded.
TEST(HelpViewers, FirstViewerLoadsTheBrowserAndShowsItsDocument) {
#ifdef QV_SANITIZE
   GTEST_SKIP() << "the browser engine does not run inside a sanitized program";
#endif
   TTroca aviso(DefineAviso, [](const std::string&) {});
   TFormMain principal;
   PastaTeste pasta;
   ASSERT_TRUE(ForceDirectories(pasta.Arquivo("Help/Programa")));
   {
      std::unique_ptr<VTCript> cript(DLL_NewObjCript(nullptr));
      const std::string plano = pasta.Arquivo("plano.mht");
      std::ofstream(plano, std::ios::binary)
          << "MIME-Version: 1.0\r\nContent-Type: multipart/related; type=\"text/html\"; "
             "boundary=\"f\"\r\n\r\n--f\r\nContent-Type: text/html; charset=\"utf-8\"\r\n"
             "Content-Location: https://quelvar.invalid/p.html\r\n\r\n<html><head><title>"
             "Sobre</title></head><body>Sobre</body></html>\r\n--f--\r\n";
      ASSERT_TRUE(cript->DoFile(plano, pasta.Arquivo("Help/Programa/Quelvar.qvd")));
   }
   TrocaPorInfosetTeste(principal.Apl(), pasta.Caminho());
   principal.show();
   principal.findChild<QAction*>("SobreoProgramaQuelvar1")->trigger();
   const std::string tmp = pasta.Arquivo("Tmp/Quelvar.qvd.mht");
   EXPECT_TRUE(QTest::qWaitFor([&] { return !FileExists(tmp); }, 30000));
   QWidget* navegador = nullptr;
   for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("TFormPrograma"))
         navegador = w->findChild<QWidget*>("WebBrowser");
   EXPECT_NE(navegador, nullptr);
}

// Every exercise window of modules 1 to 3 opens modal to the main window
// only, with the keyboard focus in an answer the student can type into.
TEST_P(MenuWindowsTest, ExerciseOpensModalToTheMainWindowOnAnAnswer) {
   TFormMain principal;
   principal.show();
   QAction* acao = BuscaAcao(principal.MainMenu()->actions(), GetParam().caminho, 0);
   ASSERT_NE(acao, nullptr) << Nome(GetParam());
   bool modal = false;
   Qt::WindowModality modalidade = Qt::NonModal;
   QString foco;
   bool editavel = false;
   QTimer::singleShot(0, [&] {
      QWidget* janela = QApplication::activeModalWidget();
      if (!janela)
         return;
      modal = true;
      modalidade = janela->windowModality();
      auto* edit = qobject_cast<QLineEdit*>(janela->focusWidget());
      foco = janela->focusWidget() ? janela->focusWidget()->objectName() : QString();
      editavel = edit && !edit->isReadOnly() && edit->isVisibleTo(janela);
      janela->close();
   });
   acao->trigger();
   QCoreApplication::processEvents();
   if (!modal) {
      // Modules 4 and 5 show windows of their own, without an exercise.
      for (QWidget* w : QApplication::topLevelWidgets())
         w->hide();
      GTEST_SKIP() << Nome(GetParam()) << ": no modal window";
   }
   EXPECT_EQ(modalidade, Qt::WindowModal) << Nome(GetParam());
   EXPECT_TRUE(editavel) << Nome(GetParam()) << ": " << foco.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuWindowsTest, ::testing::ValuesIn(kJanelas),
                         [](const ::testing::TestParamInfo<TCaminhoJanela>& info) {
                            return "Window" + std::to_string(info.index);
                         });

}  // namespace
