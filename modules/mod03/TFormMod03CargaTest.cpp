// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The module window's entries of the network-base, in-load and parallel
// transformer exercises, and the order in which it frees its windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "Mod03TestApoio.h"
#include "TFormChoqueBases.h"
#include "TFormMod03.h"
#include "TFormRelacoesGrandezasBase.h"
#include "TFormTrafo2Banco.h"
#include "TFormTrafo2Carga.h"
#include "TFormTrafo3Banco.h"
#include "TFormTrafo3Carga.h"
#include "TFormValoresBaseImpedancias.h"
#include "Teclado.h"

namespace {

using EntradasMod03 = TModuloMod03Teste;

}  // namespace

// Index 0 of the module menu is not checked here; index 1 must be a submenu with the four
// transformer entries in this order, and indexes 2 and 3 plain actions, each matched by object
// name and by text without its mnemonic.
TEST_F(EntradasMod03, EntriesInTheMenuTree) {
   const QList<QAction*> itens = Menu()->actions();
   ASSERT_EQ(itens.size(), 4);
   QMenu* trafos = itens[1]->menu();
   ASSERT_NE(trafos, nullptr);
   EXPECT_EQ(TextoSemMnemonico(itens[1]->text()).toStdString(), "Estudo de transformadores");
   const std::pair<const char*, const char*> sub[] = {
       {"ActionTrafo2Banco", "Banco de 3 transformadores monofásicos de 2 enrolamentos"},
       {"ActionTrafo3Banco", "Banco de 3 transformadores monofásicos de 3 enrolamentos"},
       {"ActionTrafo2Carga", "Transformador trifásico de 2 enrolamentos em carga"},
       {"ActionTrafo3Carga", "Transformador trifásico de 3 enrolamentos em carga"}};
   ASSERT_EQ(trafos->actions().size(), 4);
   for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(trafos->actions()[i]->objectName().toStdString(), sub[i].first);
      EXPECT_EQ(TextoSemMnemonico(trafos->actions()[i]->text()).toStdString(), sub[i].second);
   }
   EXPECT_EQ(itens[2]->objectName().toStdString(), "ActionValoresBaseImpedancias");
   EXPECT_EQ(TextoSemMnemonico(itens[2]->text()).toStdString(),
             "Valores de base e cálculo de impedâncias");
   EXPECT_EQ(itens[3]->objectName().toStdString(), "ActionChoqueBases");
   EXPECT_EQ(TextoSemMnemonico(itens[3]->text()).toStdString(),
             "Transformadores em paralelo com choque de bases");
}

// FechaJanelaModal is called before each entry, and the window is no longer visible once the entry
// returns.
TEST_F(EntradasMod03, EachEntryReusesItsWindowWithAFreshCase) {
   EXPECT_EQ(modulo->PM_GetFormTrafo2Carga(), nullptr);
   FechaJanelaModal();
   modulo->ActionTrafo2CargaExecute();
   TFormTrafo2Carga* t2 = modulo->PM_GetFormTrafo2Carga();
   ASSERT_NE(t2, nullptr);
   EXPECT_FALSE(t2->isVisible());
   // The first case's record bytes are kept so the second opening can be shown to draw a different
   // case instead of reusing this one.
   const std::string primeiro = t2->PM_GetCaso().Registro().Bytes();
   auto* edit = t2->findChild<QLineEdit*>("EditUResist");
   // A student answer is typed and the computed view shown, so the later checks can prove that
   // reopening empties the edit and sets its text colour back to black.
   edit->setText("1");
   t2->ActionExibeCalculoExecute();
   FechaJanelaModal();
   modulo->ActionTrafo2CargaExecute();
   EXPECT_EQ(modulo->PM_GetFormTrafo2Carga(), t2);
   EXPECT_NE(t2->PM_GetCaso().Registro().Bytes(), primeiro);
   EXPECT_TRUE(edit->text().isEmpty());
   EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::black));

   FechaJanelaModal();
   modulo->ActionTrafo3CargaExecute();
   ASSERT_NE(modulo->PM_GetFormTrafo3Carga(), nullptr);
   // The entries should open submodules 5, 6 and 7, matching each case class's NumSubmodulo; a
   // window wired to the wrong entry would show up here.
   EXPECT_EQ(modulo->PM_GetFormTrafo3Carga()->PM_GetNumSubmodulo(), 5);
   FechaJanelaModal();
   modulo->ActionValoresBaseImpedanciasExecute();
   ASSERT_NE(modulo->PM_GetFormValoresBaseImpedancias(), nullptr);
   EXPECT_EQ(modulo->PM_GetFormValoresBaseImpedancias()->PM_GetNumSubmodulo(), 6);
   FechaJanelaModal();
   modulo->ActionChoqueBasesExecute();
   ASSERT_NE(modulo->PM_GetFormChoqueBases(), nullptr);
   EXPECT_EQ(modulo->PM_GetFormChoqueBases()->PM_GetNumSubmodulo(), 7);
}

TEST_F(EntradasMod03, WindowsAreFreedInTheOrderOfTheFields) {
   using Abre = void (TFormMod03::*)();
   // The windows are opened in the reverse of the field order, so a destruction order that merely
   // followed creation order would fail the check below.
   const Abre entradas[] = {&TFormMod03::ActionValoresBaseImpedanciasExecute,
                            &TFormMod03::ActionTrafo3CargaExecute,
                            &TFormMod03::ActionTrafo3BancoExecute,
                            &TFormMod03::ActionTrafo2CargaExecute,
                            &TFormMod03::ActionTrafo2BancoExecute,
                            &TFormMod03::ActionRelacoesGrandezasBaseExecute,
                            &TFormMod03::ActionChoqueBasesExecute};
   for (Abre abre : entradas) {
      FechaJanelaModal();
      (modulo->*abre)();
   }
   std::vector<std::string> liberadas;
   for (QWidget* janela : std::initializer_list<QWidget*>{
            modulo->PM_GetFormChoqueBases(), modulo->PM_GetFormRelacoesGrandezasBase(),
            modulo->PM_GetFormTrafo2Banco(), modulo->PM_GetFormTrafo2Carga(),
            modulo->PM_GetFormTrafo3Banco(), modulo->PM_GetFormTrafo3Carga(),
            modulo->PM_GetFormValoresBaseImpedancias()}) {
      ASSERT_NE(janela, nullptr);
      const std::string nome = janela->objectName().toStdString();
      // The name is captured by value because it is read while the window is being destroyed; the
      // list is captured by reference so the test sees every entry.
      QObject::connect(janela, &QObject::destroyed,
                       [&liberadas, nome] { liberadas.push_back(nome); });
   }
   // Deleting the module must free its seven windows in field order, and afterwards the main menu
   // bar is left with a single action, so the module's menu goes with the module.
   delete modulo;
   const std::vector<std::string> ordem = {"FormChoqueBases",           "FormRelacoesGrandezasBase",
                                           "FormTrafo2Banco",           "FormTrafo2Carga",
                                           "FormTrafo3Banco",           "FormTrafo3Carga",
                                           "FormValoresBaseImpedancias"};
   EXPECT_EQ(liberadas, ordem);
   EXPECT_EQ(barra->actions().size(), 1);
}
