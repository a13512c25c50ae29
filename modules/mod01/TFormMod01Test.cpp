// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMod01.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "ExercicioTestApoio.h"
#include "MenuModuloTestApoio.h"
#include "Mod01Config.h"
#include "TFormEst_VI.h"
#include "TFormEst_VV.h"
#include "TFormExercicio.h"
#include "TFormTri_II.h"
#include "TFormTri_VI.h"
#include "TFormW.h"
#include "Teclado.h"

namespace {

using apoio::FechaJanelaModal;
using apoio::Submenu;
using Mod01Window = apoio::TModuloTeste<TFormMod01>;

TEST_F(Mod01Window, MenuGoesIntoTheMainMenu) {
   // The bar already holds one item, so the module's item is the second one, at index 1.
   ASSERT_EQ(barra->actions().size(), 2);
   QAction* item = barra->actions()[1];
   // The trailing spaces are part of the expected title and are matched as written.
   EXPECT_EQ(TextoSemMnemonico(item->text()).toStdString(), "Trifásicos Equil.     ");
   QMenu* menu = item->menu();
   ASSERT_NE(menu, nullptr);
   EXPECT_EQ(menu->toolTip().toStdString(),
             "Exercícios de Circuitos Trifásicos Simétricos e Equilibrados");
   // Three entries: the star and delta submenus, then the power item at index 2.
   ASSERT_EQ(menu->actions().size(), 3);
   QMenu* estrela = Submenu(menu, QString::fromUtf8("Ligação Estrela"));
   QMenu* triangulo = Submenu(menu, QString::fromUtf8("Ligação Triângulo"));
   ASSERT_NE(estrela, nullptr);
   ASSERT_NE(triangulo, nullptr);
   ASSERT_EQ(estrela->actions().size(), 2);
   ASSERT_EQ(triangulo->actions().size(), 2);
   EXPECT_EQ(estrela->actions()[0]->objectName(), "ActionLigEst_RelacaoVfase_Vlinha");
   EXPECT_EQ(TextoSemMnemonico(estrela->actions()[0]->text()).toStdString(),
             "Relações entre tensões de fase e de linha");
   EXPECT_EQ(estrela->actions()[1]->objectName(), "ActionLigEst_RelacaoV_I");
   EXPECT_EQ(TextoSemMnemonico(estrela->actions()[1]->text()).toStdString(),
             "Relações entre tensões e correntes");
   EXPECT_EQ(triangulo->actions()[0]->objectName(), "ActionLigTri_RelacaoIfase_Ilinha");
   EXPECT_EQ(TextoSemMnemonico(triangulo->actions()[0]->text()).toStdString(),
             "Relacões entre correntes de fase e de linha");
   EXPECT_EQ(triangulo->actions()[1]->objectName(), "ActionLigTri_RelacaoV_I");
   EXPECT_EQ(menu->actions()[2]->objectName(), "ActionPotencia");
   EXPECT_EQ(TextoSemMnemonico(menu->actions()[2]->text()).toStdString(),
             "Potência e método dos 2 wattímetros");
   // The module window itself is never shown; only its menu is visible.
   EXPECT_FALSE(modulo->isVisible());
}

TEST_F(Mod01Window, WindowMadeOnceWithAFreshCase) {
   // No exercise window exists before its menu item is first chosen.
   EXPECT_EQ(modulo->PM_GetFormEst_VV(), nullptr);
   FechaJanelaModal();
   modulo->ActionLigEst_RelacaoVfase_VlinhaExecute();
   auto* janela = dynamic_cast<TFormEst_VV*>(modulo->PM_GetFormEst_VV());
   ASSERT_NE(janela, nullptr);
   // Opening the exercise creates its window, but the window stays hidden.
   EXPECT_FALSE(janela->isVisible());
   // The case folder is the module folder plus the exercise's own sub-folder.
   EXPECT_EQ(janela->PM_GetPastaCaso(), kPastaEstudosMod01 + "/YVV");

   // Answers typed and shown, then a second choice: same window, fresh case.
   const TCasoFaseLinha primeiro = janela->PM_GetCaso();
   // This is the first answer field; after a new case it must be neither coloured nor holding a
   // stale answer, unless it is read-only.
   auto* edit = janela->findChild<QLineEdit*>("EditUsuarioVanMod");
   janela->ActionExibeCalculoExecute();
   FechaJanelaModal();
   modulo->ActionLigEst_RelacaoVfase_VlinhaExecute();
   // A second choice returns the same object rather than building a new one.
   EXPECT_EQ(modulo->PM_GetFormEst_VV(), janela);
   // A different given magnitude shows that a new case was drawn.
   EXPECT_NE(janela->PM_GetCaso().moduloFornecido, primeiro.moduloFornecido);
   EXPECT_FALSE(janela->PM_GetFormFasor()->isVisible());
   EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::black));
   EXPECT_TRUE(edit->text().isEmpty() || edit->isReadOnly());

   FechaJanelaModal();
   modulo->ActionLigTri_RelacaoIfase_IlinhaExecute();
   ASSERT_NE(modulo->PM_GetFormTri_II(), nullptr);
   // The value comes from TCasoFaseLinha::NumSubmoduloTriangulo, set in TFormTri_II's Config.
   EXPECT_EQ(modulo->PM_GetFormTri_II()->PM_GetNumSubmodulo(), 3);
}

// Freeing the module window frees its exercise windows and takes its menu
// out of the main menu.
TEST_F(Mod01Window, FreesItsWindows) {
   FechaJanelaModal();
   modulo->ActionLigEst_RelacaoVfase_VlinhaExecute();
   // QPointer becomes null when its widget is destroyed, so it can still be checked after delete
   // modulo.
   QPointer<QWidget> janela = modulo->PM_GetFormEst_VV();
   QPointer<QWidget> fasor = modulo->PM_GetFormEst_VV()->PM_GetFormFasor();
   delete modulo;
   EXPECT_TRUE(janela.isNull());
   EXPECT_TRUE(fasor.isNull());
   // Only the bar's original item is left once the module's menu is removed.
   EXPECT_EQ(barra->actions().size(), 1);
}

// Every window the menu opens keeps its cases in the module's folder,
// followed by a sub-folder of its own, that the program ships.
TEST_F(Mod01Window, EveryWindowsCaseFolderIsShipped) {
   // The helper returns 5, one for each exercise item in the module's menu.
   EXPECT_EQ(
       apoio::VerificaPastasEstudo(barra->actions()[1]->menu(), kPastaEstudosMod01, QV_TEST_DATA),
       5);
}

// The module's page of the manual has a row for every item of the menu and
// counts them as the menu does.
TEST_F(Mod01Window, TheManualListsEveryItemOfTheMenu) {
   // The manual page is read from the test data folder.
   apoio::VerificaManual(barra->actions()[1]->menu(),
                         std::string(QV_TEST_DATA) + "/help/Manual/modulo1.html");
}

}  // namespace
