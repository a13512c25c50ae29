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
#include <string>
#include <vector>

#include "Funcao.h"
#include "TFormMain.h"
#include "Teclado.h"

namespace {

class TecladoTest : public ::testing::Test {
protected:
   void SetUp() override {
      DefineAviso([](const std::string&) {});
      janela.show();
      janela.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
      barra = janela.MainMenu();
   }
   void TearDown() override {
      // Whatever a case left open goes before the main window.
      if (QWidget* aberto = QApplication::activePopupWidget())
         aberto->close();
      DefineAviso({});
   }

   // The title of the bar's current item as the screen shows it; "" for none.
   std::string Atual() const {
      const QAction* a = barra->activeAction();
      return a ? TextoSemMnemonico(a->text()).toStdString() : std::string();
   }
   // The menu open over the bar, if any.
   static QWidget* Aberto() { return QApplication::activePopupWidget(); }

   TFormMain janela;
   QMenuBar* barra = nullptr;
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
   QTest::keyClick(Aberto(), Qt::Key_Left);
   EXPECT_EQ(Atual(), "   Fechar     ");
   EXPECT_EQ(Aberto(), nullptr);
   QTest::keyClick(&janela, Qt::Key_Left);
   EXPECT_EQ(Atual(), "Ajuda");
   ASSERT_NE(Aberto(), nullptr);
   EXPECT_EQ(Aberto(), barra->activeAction()->menu());
   QTest::keyClick(Aberto(), Qt::Key_Left);
   EXPECT_EQ(Atual(), "Conversão     ");
   EXPECT_EQ(Aberto(), nullptr);
   QTest::keyClick(&janela, Qt::Key_Right);
   EXPECT_EQ(Atual(), "Ajuda");
   ASSERT_NE(Aberto(), nullptr);
   QTest::keyClick(Aberto(), Qt::Key_Right);
   EXPECT_EQ(Atual(), "   Fechar     ");
   QTest::keyClick(&janela, Qt::Key_Right);
   EXPECT_EQ(Atual(), "Trifásicos Equil.     ");
   ASSERT_NE(Aberto(), nullptr);

   // Back to the converter's item, and Enter.
   QTest::keyClick(Aberto(), Qt::Key_Left);
   QTest::keyClick(&janela, Qt::Key_Left);
   QTest::keyClick(Aberto(), Qt::Key_Left);
   ASSERT_EQ(Atual(), "Conversão     ");
   auto* conversor = janela.findChild<QWidget*>("FormMod04");
   ASSERT_NE(conversor, nullptr);
   ASSERT_FALSE(conversor->isVisible());
   QTest::keyClick(&janela, Qt::Key_Return);
   EXPECT_TRUE(conversor->isVisible());
   EXPECT_EQ(barra->activeAction(), nullptr);
   conversor->close();

   // Esc on an item without a menu leaves the bar; the next key goes where it always went.
   QTest::keyClick(&janela, Qt::Key_F10);
   QTest::keyClick(Aberto(), Qt::Key_Left);
   ASSERT_EQ(Atual(), "   Fechar     ");
   QTest::keyClick(&janela, Qt::Key_Escape);
   EXPECT_EQ(barra->activeAction(), nullptr);
   QTest::keyClick(&janela, Qt::Key_Return);
   EXPECT_TRUE(janela.isVisible());
}

// A key of a walk: sent to the main window or to the menu open over it.
struct TPasso {
   Qt::Key tecla;
   Qt::KeyboardModifiers mods = Qt::NoModifier;
};

struct TCaminhoTeclado {
   const char* nome;
   std::vector<TPasso> passos;
   const char* classe;  // the exercise window that opens
};

// The exercise windows are modal: the one that opens is taken and closed as
// soon as its event loop runs, so that the item's handler returns.
TEST_F(TecladoTest, TheKeyboardOpensAnExercise) {
   const TCaminhoTeclado caminhos[] = {
       {"Alt+E, E, F", {{Qt::Key_E, Qt::AltModifier}, {Qt::Key_E}, {Qt::Key_F}}, "TFormEst_VV"},
       {"F10, Down, Enter, Enter",
        {{Qt::Key_F10}, {Qt::Key_Down}, {Qt::Key_Return}, {Qt::Key_Return}},
        "TFormEst_VV"},
       {"Alt+V, E, 3",
        {{Qt::Key_V, Qt::AltModifier}, {Qt::Key_E}, {Qt::Key_3}},
        "TFormTrafo3Banco"},
       {"Alt+S, D, B", {{Qt::Key_S, Qt::AltModifier}, {Qt::Key_D}, {Qt::Key_B}}, "TFormTrafoDY"},
       {"Alt+D, C", {{Qt::Key_D, Qt::AltModifier}, {Qt::Key_C}}, "TFormMod05"},
       {"Alt+S, Right, Down, Enter",
        {{Qt::Key_S, Qt::AltModifier}, {Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Return}},
        "TFormMod05"},
   };
   for (const TCaminhoTeclado& c : caminhos) {
      QPointer<QWidget> aberta;
      for (size_t k = 0; k < c.passos.size(); ++k) {
         if (k + 1 == c.passos.size()) {
            QTimer::singleShot(0, [&aberta] {
               if (QWidget* modal = QApplication::activeModalWidget()) {
                  aberta = modal;
                  modal->close();
               }
            });
         }
         QWidget* alvo = Aberto() ? Aberto() : static_cast<QWidget*>(&janela);
         QTest::keyClick(alvo, c.passos[k].tecla, c.passos[k].mods);
      }
      QCoreApplication::processEvents();
      if (!aberta) {
         // A window of its own, shown without blocking.
         for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits(c.classe))
               aberta = w;
      }
      ASSERT_FALSE(aberta.isNull()) << c.nome;
      EXPECT_TRUE(aberta->inherits(c.classe))
          << c.nome << ": " << aberta->metaObject()->className();
      aberta->close();
      EXPECT_EQ(Aberto(), nullptr) << c.nome;
      EXPECT_EQ(barra->activeAction(), nullptr) << c.nome;
   }
}

}  // namespace
