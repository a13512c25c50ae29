// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMod02.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <memory>
#include <string>

#include "ExercicioTestApoio.h"
#include "MenuModuloTestApoio.h"
#include "Mod02Config.h"
#include "TFormCorrente.h"
#include "TFormPotencia.h"
#include "TFormTensao.h"
#include "TFormTrafoDY.h"
#include "Teclado.h"

namespace {

using apoio::FechaJanelaModal;
using Mod02Window = apoio::TModuloTeste<TFormMod02>;

// The fixture's main menu bar already holds one entry, so the module's menu must arrive as the
// second; its title is compared with its trailing spaces.
TEST_F(Mod02Window, MenuGoesIntoTheMainMenu) {
   ASSERT_EQ(barra->actions().size(), 2);
   QAction* item = barra->actions()[1];
   EXPECT_EQ(TextoSemMnemonico(item->text()).toStdString(), "Comp. Simétricas     ");
   QMenu* menu = item->menu();
   ASSERT_NE(menu, nullptr);
   EXPECT_EQ(menu->toolTip().toStdString(), "Exercícios de Componentes Simétricas");
   const auto acoes = menu->actions();
   // Four entries: the three exercise actions, then the transformer submenu.
   ASSERT_EQ(acoes.size(), 4);
   // Each pair is an object name and a displayed text, checked by position in the menu.
   const char* itens[][2] = {{"ActionTensao", "Tensões"},
                             {"ActionCorrente", "Correntes"},
                             {"ActionPotencia", "Potência"}};
   for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(acoes[i]->objectName().toStdString(), itens[i][0]);
      EXPECT_EQ(TextoSemMnemonico(acoes[i]->text()).toStdString(), itens[i][1]);
   }
   // The fourth entry carries a submenu rather than an action of its own.
   QMenu* trafo = acoes[3]->menu();
   ASSERT_NE(trafo, nullptr);
   EXPECT_EQ(TextoSemMnemonico(trafo->title()).toStdString(), "Transformador DY");
   // These object names have no "Action" prefix, unlike the first three, and the last text keeps
   // its two trailing spaces.
   const char* cargas[][2] = {
       {"DefeitoFT", "Carga entre fase A e terra"},
       {"Defeito2F", "Carga entre fases B e C"},
       {"Defeito2FT", "Impedância entre {B, N'} e {C, N'}, e impedância entre N' e terra  "}};
   ASSERT_EQ(trafo->actions().size(), 3);
   for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(trafo->actions()[i]->objectName().toStdString(), cargas[i][0]);
      EXPECT_EQ(TextoSemMnemonico(trafo->actions()[i]->text()).toStdString(), cargas[i][1]);
   }
   EXPECT_EQ(modulo->windowTitle().toStdString(), "Exercícios de Componentes Simétricas");
   // Building the module only moves its menu; its own window stays hidden.
   EXPECT_FALSE(modulo->isVisible());
}

// The tool bar's "Fechar" closes the module window.
TEST_F(Mod02Window, ToolBarFecharClosesTheWindow) {
   // The tool bar and its close action are found by object name, so renaming either in the form
   // breaks this test.
   auto* barraFerramentas = modulo->findChild<QToolBar*>("ToolBar1");
   ASSERT_NE(barraFerramentas, nullptr);
   auto* fechar = modulo->findChild<QAction*>("ActionClose");
   ASSERT_NE(fechar, nullptr);
   EXPECT_EQ(fechar->text().toStdString(), "Fechar");
   EXPECT_TRUE(barraFerramentas->actions().contains(fechar));
   // The window is shown first, otherwise the check after the trigger would pass without the
   // action doing anything.
   modulo->show();
   ASSERT_TRUE(modulo->isVisible());
   fechar->trigger();
   EXPECT_FALSE(modulo->isVisible());
}

TEST_F(Mod02Window, WindowsMadeOnceWithAFreshCase) {
   // No exercise window exists until its menu entry is first chosen.
   EXPECT_EQ(modulo->PM_GetFormTensao(), nullptr);
   // A fixed seed makes the drawn cases repeatable from run to run.
   RandSeed(4);
   FechaJanelaModal();
   modulo->ActionTensaoExecute();
   TFormTensao* tensao = modulo->PM_GetFormTensao();
   ASSERT_NE(tensao, nullptr);
   EXPECT_FALSE(tensao->isVisible());
   // The case folder is the module's study folder plus the "/T" sub-folder from the voltage
   // window's configuration.
   EXPECT_EQ(tensao->PM_GetPastaCaso(), kPastaEstudosMod02 + "/T");
   // A copy of the first case's phase phasors, kept to compare with the second draw.
   const auto primeiro = tensao->PM_GetCaso().fasorFase;
   // Results are shown between the two choices, so the second choice must hide the phasor window
   // they brought up.
   ExibeResultados(*tensao);
   FechaJanelaModal();
   modulo->ActionTensaoExecute();
   EXPECT_EQ(modulo->PM_GetFormTensao(), tensao);
   // Choosing again reuses the same window but draws a new case instead of reopening the old one.
   EXPECT_NE(tensao->PM_GetCaso().fasorFase, primeiro);
   EXPECT_FALSE(tensao->PM_GetFormFasor()->isVisible());

   FechaJanelaModal();
   modulo->ActionCorrenteExecute();
   ASSERT_NE(modulo->PM_GetFormCorrente(), nullptr);
   EXPECT_EQ(modulo->PM_GetFormCorrente()->PM_GetPastaCaso(), kPastaEstudosMod02 + "/C");
   FechaJanelaModal();
   modulo->ActionPotenciaExecute();
   ASSERT_NE(modulo->PM_GetFormPotencia(), nullptr);
   EXPECT_EQ(modulo->PM_GetFormPotencia()->PM_GetPastaCaso(), kPastaEstudosMod02 + "/P");
}

// The three transformer entries share one window and set its load kind.
TEST_F(Mod02Window, TransformerEntriesShareTheWindow) {
   FechaJanelaModal();
   modulo->ActionDefeitoFTExecute();
   TFormTrafoDY* trafo = modulo->PM_GetFormTrafoDY();
   ASSERT_NE(trafo, nullptr);
   // The three entries set load kinds 0, 1 and 2, which pick the window title from the transformer
   // window's text table.
   EXPECT_EQ(trafo->PM_GetCaso().tipoCarga, 0);
   EXPECT_EQ(trafo->windowTitle().toStdString(), "Transformador DY - Fase-terra");
   const double snom = trafo->PM_GetCaso().Snom;
   const double r1 = trafo->PM_GetCaso().z1.real();
   FechaJanelaModal();
   modulo->ActionDefeito2FExecute();
   EXPECT_EQ(modulo->PM_GetFormTrafoDY(), trafo);
   EXPECT_EQ(trafo->PM_GetCaso().tipoCarga, 1);
   EXPECT_EQ(trafo->windowTitle().toStdString(), "Transformador DY - Dupla fase");
   // isHidden looks at the widget's own flag, so this works while the window itself is not shown;
   // the double-phase kind shows the IC row.
   EXPECT_FALSE(trafo->findChild<QWidget*>("LabelIy")->isHidden());
   EXPECT_TRUE(snom != trafo->PM_GetCaso().Snom || r1 != trafo->PM_GetCaso().z1.real());
   FechaJanelaModal();
   modulo->ActionDefeito2FTExecute();
   EXPECT_EQ(trafo->PM_GetCaso().tipoCarga, 2);
   // All three load kinds share the "/DY" folder.
   EXPECT_EQ(trafo->PM_GetPastaCaso(), kPastaEstudosMod02 + "/DY");
}

// Freeing the module window frees its exercise windows, in the module's
// order, and takes its menu out of the main menu.
TEST_F(Mod02Window, FreesItsWindowsInOrder) {
   // The windows are made in an order unlike the expected teardown order, so the order checked
   // below comes from the module's teardown, not from creation.
   FechaJanelaModal();
   modulo->ActionTensaoExecute();
   FechaJanelaModal();
   modulo->ActionDefeitoFTExecute();
   FechaJanelaModal();
   modulo->ActionPotenciaExecute();
   FechaJanelaModal();
   modulo->ActionCorrenteExecute();
   // The slots are connected only now, since each getter returns null until its window is made.
   std::vector<std::string> ordem;
   QObject::connect(modulo->PM_GetFormCorrente(), &QObject::destroyed,
                    [&] { ordem.push_back("Corrente"); });
   QObject::connect(modulo->PM_GetFormPotencia(), &QObject::destroyed,
                    [&] { ordem.push_back("Potencia"); });
   QObject::connect(modulo->PM_GetFormTensao(), &QObject::destroyed,
                    [&] { ordem.push_back("Tensao"); });
   QObject::connect(modulo->PM_GetFormTrafoDY(), &QObject::destroyed,
                    [&] { ordem.push_back("TrafoDY"); });
   // The guarded pointer turns null when the phasor window is deleted, showing that it goes with
   // its exercise window.
   QPointer<QWidget> fasor = modulo->PM_GetFormTensao()->PM_GetFormFasor();
   delete modulo;
   EXPECT_EQ(ordem, (std::vector<std::string>{"Corrente", "Potencia", "Tensao", "TrafoDY"}));
   EXPECT_TRUE(fasor.isNull());
   // Only the entry the fixture started with is left.
   EXPECT_EQ(barra->actions().size(), 1);
}

// Every window the menu opens keeps its cases in the module's folder,
// followed by a sub-folder of its own, that the program ships.
TEST_F(Mod02Window, EveryWindowsCaseFolderIsShipped) {
   // Four folders are expected: the six menu entries lead to four windows, and the three
   // transformer entries share one.
   EXPECT_EQ(
       apoio::VerificaPastasEstudo(barra->actions()[1]->menu(), kPastaEstudosMod02, QV_TEST_DATA),
       4);
}

// The module's page of the manual has a row for every item of the menu and
// counts them as the menu does.
TEST_F(Mod02Window, TheManualListsEveryItemOfTheMenu) {
   // The manual page is read from the test data folder.
   apoio::VerificaManual(barra->actions()[1]->menu(),
                         std::string(QV_TEST_DATA) + "/help/Manual/modulo2.html");
}

}  // namespace
