// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard alone: every title of the menu bar and
// every item of its menus has a mnemonic, none repeating within one menu;
// F10 and a tap of Alt open the bar, the arrows and Enter walk it, and the
// mnemonics or the arrows open an exercise.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Funcao.h"
#include "TFormMain.h"
#include "TTroca.h"
#include "Teclado.h"

namespace {

// The main window shown with the keyboard, and where keys go.
class TTecladoJanela {
protected:
   void Mostra() {
      janela.show();
      janela.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
      barra = janela.MainMenu();
   }
   void Fecha() {
      // Whatever a case left open goes before the main window.
      if (QWidget* aberto = QApplication::activePopupWidget())
         aberto->close();
   }

   // The title of the bar's current item as the screen shows it; "" for none.
   std::string Atual() const {
      const QAction* a = barra->activeAction();
      return a ? TextoSemMnemonico(a->text()).toStdString() : std::string();
   }
   // The menu open over the bar, if any.
   static QWidget* Aberto() { return QApplication::activePopupWidget(); }
   // Where a key goes: the open menu, else the main window's focus.
   QWidget* Alvo() {
      if (QWidget* menu = Aberto())
         return menu;
      return QApplication::focusWidget() ? QApplication::focusWidget() : &janela;
   }

   TTroca<AvisoFn> aviso{DefineAviso, [](const std::string&) {}};
   TFormMain janela;
   QMenuBar* barra = nullptr;
};

class TecladoTest : public TTecladoJanela, public ::testing::Test {
protected:
   void SetUp() override { Mostra(); }
   void TearDown() override { Fecha(); }
};

std::string Legenda(const QAction* a) {
   return TextoSemMnemonico(a->text()).toStdString();
}

// Each item of the list, and of every menu under it, has a mnemonic that no
// other item of its own list has.
void VerificaMnemonicos(const QList<QAction*>& itens, const std::string& caminho) {
   std::map<QString, std::string> letras;
   for (const QAction* a : itens) {
      if (a->isSeparator())
         continue;
      const std::string nome = caminho + " > " + Legenda(a);
      const QKeySequence mnemonico = QKeySequence::mnemonic(a->text());
      EXPECT_FALSE(mnemonico.isEmpty()) << nome;
      if (!mnemonico.isEmpty()) {
         const auto [outro, nova] = letras.emplace(mnemonico.toString(), Legenda(a));
         EXPECT_TRUE(nova) << nome << ": " << mnemonico.toString().toStdString()
                           << " is also the mnemonic of " << outro->second;
      }
      if (a->menu())
         VerificaMnemonicos(a->menu()->actions(), nome);
   }
}

TEST_F(TecladoTest, EveryMenuItemHasAMnemonicOfItsOwn) {
   ASSERT_FALSE(barra->actions().isEmpty());
   VerificaMnemonicos(barra->actions(), "barra");
}

TEST_F(TecladoTest, F10AndATapOfAltOpenTheFirstMenu) {
   QAction* primeiro = barra->actions().value(1);
   ASSERT_NE(primeiro, nullptr);
   ASSERT_NE(primeiro->menu(), nullptr);
   EXPECT_EQ(Legenda(primeiro), "Trifásicos Equil.     ");

   // F10 opens the first menu (the bar's first item runs a command); F10 in it closes it.
   QTest::keyClick(&janela, Qt::Key_F10);
   EXPECT_EQ(barra->activeAction(), primeiro);
   EXPECT_EQ(Aberto(), primeiro->menu());
   ASSERT_NE(Aberto(), nullptr);
   QTest::keyClick(Aberto(), Qt::Key_F10);
   EXPECT_EQ(barra->activeAction(), nullptr);
   EXPECT_EQ(Aberto(), nullptr);

   // A tap of Alt does the same; Esc closes it.
   QTest::keyClick(&janela, Qt::Key_Alt);
   EXPECT_EQ(barra->activeAction(), primeiro);
   ASSERT_EQ(Aberto(), primeiro->menu());
   QTest::keyClick(Aberto(), Qt::Key_Escape);
   EXPECT_EQ(Aberto(), nullptr);
   EXPECT_EQ(barra->activeAction(), nullptr);

   // Alt held while another key is pressed is no tap.
   QTest::keyPress(&janela, Qt::Key_Alt);
   QTest::keyClick(&janela, Qt::Key_X, Qt::AltModifier);
   QTest::keyRelease(&janela, Qt::Key_Alt);
   EXPECT_EQ(barra->activeAction(), nullptr);
   EXPECT_EQ(Aberto(), nullptr);
}

// Left and Right walk the whole bar round its ends, items without a menu
// included; Enter on "Conversão     " shows the converter.
TEST_F(TecladoTest, TheArrowsWalkTheBarAndEnterRunsAnItem) {
   QTest::keyClick(&janela, Qt::Key_F10);
   ASSERT_NE(Aberto(), nullptr);
   QTest::keyClick(Alvo(), Qt::Key_Left);
   EXPECT_EQ(Atual(), "   Fechar     ");
   EXPECT_EQ(Aberto(), nullptr);
   QTest::keyClick(Alvo(), Qt::Key_Left);
   EXPECT_EQ(Atual(), "Ajuda");
   ASSERT_NE(Aberto(), nullptr);
   EXPECT_EQ(Aberto(), barra->activeAction()->menu());
   QTest::keyClick(Alvo(), Qt::Key_Left);
   EXPECT_EQ(Atual(), "Conversão     ");
   EXPECT_EQ(Aberto(), nullptr);
   QTest::keyClick(Alvo(), Qt::Key_Right);
   EXPECT_EQ(Atual(), "Ajuda");
   ASSERT_NE(Aberto(), nullptr);
   QTest::keyClick(Alvo(), Qt::Key_Right);
   EXPECT_EQ(Atual(), "   Fechar     ");
   QTest::keyClick(Alvo(), Qt::Key_Right);
   EXPECT_EQ(Atual(), "Trifásicos Equil.     ");
   ASSERT_NE(Aberto(), nullptr);

   // Back to the converter's item, and Enter.
   QTest::keyClick(Alvo(), Qt::Key_Left);
   QTest::keyClick(Alvo(), Qt::Key_Left);
   QTest::keyClick(Alvo(), Qt::Key_Left);
   ASSERT_EQ(Atual(), "Conversão     ");
   auto* conversor = janela.findChild<QWidget*>("FormMod04");
   ASSERT_NE(conversor, nullptr);
   ASSERT_FALSE(conversor->isVisible());
   QTest::keyClick(Alvo(), Qt::Key_Return);
   EXPECT_TRUE(conversor->isVisible());
   EXPECT_EQ(barra->activeAction(), nullptr);
   conversor->close();

   // Esc on an item without a menu leaves the bar; the next key goes where it always went.
   QTest::keyClick(&janela, Qt::Key_F10);
   QTest::keyClick(Alvo(), Qt::Key_Left);
   ASSERT_EQ(Atual(), "   Fechar     ");
   QTest::keyClick(Alvo(), Qt::Key_Escape);
   EXPECT_EQ(barra->activeAction(), nullptr);
   QTest::keyClick(Alvo(), Qt::Key_Return);
   EXPECT_TRUE(janela.isVisible());
}

// A key of a walk: sent to the menu open over the main window, else to the
// main window's focus.
struct TPasso {
   Qt::Key tecla;
   Qt::KeyboardModifiers mods = Qt::NoModifier;
};

struct TCaminhoTeclado {
   const char* nome;
   std::vector<TPasso> passos;
   const char* classe;  // the window that opens
};

void PrintTo(const TCaminhoTeclado& c, std::ostream* os) {
   *os << c.nome;
}

class KeyboardPath : public TTecladoJanela, public ::testing::TestWithParam<TCaminhoTeclado> {
protected:
   void SetUp() override { Mostra(); }
   void TearDown() override { Fecha(); }
};

// An exercise window is modal: the one that opens is taken and closed as
// soon as its event loop runs, so that the item's handler returns. Module
// 5's window opens without blocking.
TEST_P(KeyboardPath, TheKeyboardOpensTheWindow) {
   const TCaminhoTeclado& c = GetParam();
   QPointer<QWidget> aberta;
   std::string percurso;  // the menu open after each key
   for (size_t k = 0; k < c.passos.size(); ++k) {
      if (k + 1 == c.passos.size()) {
         QTimer::singleShot(0, [&aberta] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
               aberta = modal;
               modal->close();
            }
         });
      }
      QTest::keyClick(Alvo(), c.passos[k].tecla, c.passos[k].mods);
      const auto* menu = qobject_cast<QMenu*>(Aberto());
      percurso += " > " + (menu ? TextoSemMnemonico(menu->title()).toStdString() : "-");
   }
   QCoreApplication::processEvents();
   if (!aberta) {
      for (QWidget* w : QApplication::topLevelWidgets())
         if (w->isVisible() && w->inherits(c.classe))
            aberta = w;
   }
   ASSERT_FALSE(aberta.isNull()) << percurso;
   EXPECT_TRUE(aberta->inherits(c.classe)) << aberta->metaObject()->className();
   aberta->close();
   EXPECT_EQ(Aberto(), nullptr);
   EXPECT_EQ(barra->activeAction(), nullptr);
   // The bar holds no focus that would take the next keys for itself.
   EXPECT_NE(janela.focusWidget(), barra);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, KeyboardPath,
    ::testing::Values(
        TCaminhoTeclado{
            "Alt+E, E, F", {{Qt::Key_E, Qt::AltModifier}, {Qt::Key_E}, {Qt::Key_F}}, "TFormEst_VV"},
        TCaminhoTeclado{"F10, Down, Enter, Enter",
                        {{Qt::Key_F10}, {Qt::Key_Down}, {Qt::Key_Return}, {Qt::Key_Return}},
                        "TFormEst_VV"},
        TCaminhoTeclado{"Alt+V, E, 3",
                        {{Qt::Key_V, Qt::AltModifier}, {Qt::Key_E}, {Qt::Key_3}},
                        "TFormTrafo3Banco"},
        TCaminhoTeclado{"Alt+S, D, B",
                        {{Qt::Key_S, Qt::AltModifier}, {Qt::Key_D}, {Qt::Key_B}},
                        "TFormTrafoDY"},
        TCaminhoTeclado{"Alt+D, C", {{Qt::Key_D, Qt::AltModifier}, {Qt::Key_C}}, "TFormMod05"},
        TCaminhoTeclado{
            "Alt (tap), Right, Right, Down, Enter",
            {{Qt::Key_Alt}, {Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Return}},
            "TFormCorrente"}));

}  // namespace
