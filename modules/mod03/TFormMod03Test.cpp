// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMod03.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "MenuModuloTestApoio.h"
#include "Mod03Config.h"
#include "Mod03TestApoio.h"
#include "TFormChoqueBases.h"
#include "TFormExercicio.h"
#include "TFormExercicioFasor.h"
#include "TFormRelacoesGrandezasBase.h"
#include "TFormTrafo2Banco.h"
#include "TFormTrafo2Carga.h"
#include "TFormTrafo3Banco.h"
#include "TFormTrafo3Carga.h"
#include "TFormValoresBaseImpedancias.h"
#include "Teclado.h"

namespace {

// Returns the first direct submenu whose title equals titulo once the mnemonic ampersand is
// stripped, so a title given with or without the accelerator marker matches the same entry;
// actions without a menu are skipped.
QMenu* Submenu(QMenu* menu, const QString& titulo) {
   for (QAction* a : menu->actions()) {
      if (a->menu() && TextoSemMnemonico(a->text()) == titulo)
         return a->menu();
   }
   // No direct submenu had that title; callers guard with ASSERT_NE before using the result.
   return nullptr;
}

using Mod03Window = TModuloMod03Teste;

TEST_F(Mod03Window, MenuGoesIntoTheMainMenu) {
   // The bar holds one action before the module adds its own, so the module's menu must be the
   // second one.
   ASSERT_EQ(barra->actions().size(), 2);
   QAction* item = barra->actions()[1];
   // The expected title keeps its trailing spaces, and EXPECT_EQ compares it exactly, so trimming
   // the menu text would fail here.
   EXPECT_EQ(TextoSemMnemonico(item->text()).toStdString(), "Valores PU     ");
   QMenu* menu = item->menu();
   ASSERT_NE(menu, nullptr);
   EXPECT_EQ(menu->toolTip().toStdString(), "Exercícios de Valores Por Unidade");
   // The first item of the module's menu is the base-quantities exercise, addressed by object name
   // so the check does not depend on the caption.
   EXPECT_EQ(menu->actions()[0]->objectName(), "ActionRelacoesGrandezasBase");
   EXPECT_EQ(TextoSemMnemonico(menu->actions()[0]->text()).toStdString(),
             "Relações entre grandezas de base");
   QMenu* trafos = Submenu(menu, QString::fromUtf8("Estudo de transformadores"));
   ASSERT_NE(trafos, nullptr);
   // At least two items are required so that the two indexed reads below stay in range; the
   // stricter count of four is checked in EntriesInTheMenuTree.
   ASSERT_GE(trafos->actions().size(), 2);
   EXPECT_EQ(trafos->actions()[0]->objectName(), "ActionTrafo2Banco");
   EXPECT_EQ(TextoSemMnemonico(trafos->actions()[0]->text()).toStdString(),
             "Banco de 3 transformadores monofásicos de 2 enrolamentos");
   EXPECT_EQ(trafos->actions()[1]->objectName(), "ActionTrafo3Banco");
   EXPECT_EQ(TextoSemMnemonico(trafos->actions()[1]->text()).toStdString(),
             "Banco de 3 transformadores monofásicos de 3 enrolamentos");
   // Adding the menu to the main menu must not show the module window itself.
   EXPECT_FALSE(modulo->isVisible());
}

TEST_F(Mod03Window, WindowMadeOnceWithAFreshCase) {
   // The exercise window is not built with the module; it appears only on the first choice of its
   // menu item.
   EXPECT_EQ(modulo->PM_GetFormTrafo3Banco(), nullptr);
   // Every Execute call in these tests is preceded by its own FechaJanelaModal call, including
   // calls that reuse a window that already exists.
   FechaJanelaModal();
   modulo->ActionTrafo3BancoExecute();
   TFormTrafo3Banco* janela = modulo->PM_GetFormTrafo3Banco();
   ASSERT_NE(janela, nullptr);
   // Executing the action builds the window but leaves it hidden.
   EXPECT_FALSE(janela->isVisible());
   // The case folder is the module's folder plus the "/B3" sub-folder that the window's Config
   // sets.
   EXPECT_EQ(janela->PM_GetPastaCaso(), kPastaEstudosMod03 + "/B3");

   // Answers typed and shown, then a second choice: same window, fresh case.
   const TCasoTrafo3Banco primeiro = janela->PM_GetCaso();
   auto* edit = janela->findChild<QLineEdit*>("EditUVnomPri");
   edit->setText("1");
   janela->ActionExibeCalculoExecute();
   // Showing the calculation recolours the typed answer, so the later black check proves that the
   // reset restored the colour.
   ASSERT_NE(edit->palette().color(QPalette::Text), QColor(Qt::black));
   FechaJanelaModal();
   modulo->ActionTrafo3BancoExecute();
   // The second choice reuses the same object instead of building a new window.
   EXPECT_EQ(modulo->PM_GetFormTrafo3Banco(), janela);
   // Different record bytes show that a new case was drawn into the same window.
   EXPECT_NE(janela->PM_GetCaso().Registro().Bytes(), primeiro.Registro().Bytes());
   EXPECT_EQ(edit->text(), "");
   EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::black));

   FechaJanelaModal();
   modulo->ActionRelacoesGrandezasBaseExecute();
   ASSERT_NE(modulo->PM_GetFormRelacoesGrandezasBase(), nullptr);
   // The submodule numbers come from each case type's NumSubmodulo through the window's Config,
   // here 1 and 2.
   EXPECT_EQ(modulo->PM_GetFormRelacoesGrandezasBase()->PM_GetNumSubmodulo(), 1);
   FechaJanelaModal();
   modulo->ActionTrafo2BancoExecute();
   ASSERT_NE(modulo->PM_GetFormTrafo2Banco(), nullptr);
   EXPECT_EQ(modulo->PM_GetFormTrafo2Banco()->PM_GetNumSubmodulo(), 2);
}

// Freeing the module window frees its exercise windows and takes its menu
// out of the main menu.
TEST_F(Mod03Window, FreesItsWindows) {
   FechaJanelaModal();
   modulo->ActionRelacoesGrandezasBaseExecute();
   FechaJanelaModal();
   modulo->ActionTrafo2BancoExecute();
   FechaJanelaModal();
   modulo->ActionTrafo3BancoExecute();
   // QPointer becomes null when its widget is destroyed, so these three pointers show afterwards
   // whether deleting the module freed each window.
   QPointer<QWidget> janelas[] = {modulo->PM_GetFormRelacoesGrandezasBase(),
                                  modulo->PM_GetFormTrafo2Banco(), modulo->PM_GetFormTrafo3Banco()};
   // Every QPointer is taken before this delete; reading the module's getters afterwards would use
   // a freed object.
   delete modulo;
   for (const auto& j : janelas)
      EXPECT_TRUE(j.isNull());
   // Only the action that was there before the module remains, so the module's menu action left
   // with it.
   EXPECT_EQ(barra->actions().size(), 1);
}

// The window is never shown; its one tool-bar button closes it, which only
// hides it.
TEST_F(Mod03Window, FecharOnlyHidesTheWindow) {
   // Only one tool bar is looked up, by object name, and it must hold exactly the close action.
   auto* barraFerramentas = modulo->findChild<QToolBar*>("ToolBar1");
   ASSERT_NE(barraFerramentas, nullptr);
   ASSERT_EQ(barraFerramentas->actions().size(), 1);
   QAction* fechar = barraFerramentas->actions()[0];
   EXPECT_EQ(fechar->objectName(), "ActionClose");
   EXPECT_EQ(fechar->text().toStdString(), "Fechar");
   // Holds the window weakly, so the check below can tell hiding apart from deletion.
   QPointer<TFormMod03> janela = modulo;
   // The window is shown first so that the check after the trigger proves that closing hid it.
   modulo->show();
   fechar->trigger();
   // The close action must not delete the window; only its visibility changes.
   ASSERT_FALSE(janela.isNull());
   EXPECT_FALSE(modulo->isVisible());
}

// Module 3 judges an angle like any other value, without folding it: a
// full turn apart is wrong.
template <class T>
class SondaConfere : public T {
public:
   using T::T;
   // Exposes the protected ConfereCelula for row 0, so the check can be called from outside the
   // window.
   bool Confere(double digitado, double calculado) const {
      return this->ConfereCelula(0, digitado, calculado);
   }
};

template <class T>
void VerificaAnguloSemDobra(VTApl* apl) {
   // Built on the stack with null owner and parent, so it is destroyed when the function returns.
   SondaConfere<T> janela(nullptr, apl, kPastaEstudosMod03, nullptr);
   // Checked at compile time: instantiating this helper with a phasor window type fails to build.
   static_assert(!std::is_base_of_v<TFormExercicioFasor, T>, "no phasor window in module 3");
   // 330 and -30 are 360 apart, the same angle on the circle, and still judged wrong because no
   // folding is applied; -180 against 180 likewise.
   EXPECT_FALSE(janela.Confere(330.0, -30.0));
   EXPECT_FALSE(janela.Confere(-180.0, 180.0));
   // Differences of 0.1 on either side of -30 are accepted, so the tolerance covers at least that
   // much here.
   EXPECT_TRUE(janela.Confere(-30.1, -30.0));
   EXPECT_TRUE(janela.Confere(-29.9, -30.0));
}

// Only the three window types listed below are probed; the load, base-impedance and base-clash
// windows are not.
TEST(Mod03Windows, AFullTurnAngleIsWrong) {
   TAmbienteExercicio amb;
   VerificaAnguloSemDobra<TFormRelacoesGrandezasBase>(amb.apl);
   VerificaAnguloSemDobra<TFormTrafo2Banco>(amb.apl);
   VerificaAnguloSemDobra<TFormTrafo3Banco>(amb.apl);
}

// Every window the menu opens keeps its cases in the module's folder,
// followed by a sub-folder of its own, that the program ships.
TEST_F(Mod03Window, EveryWindowsCaseFolderIsShipped) {
   // The returned count is compared with 7, the number of exercise entries in the menu: one at the
   // top, four in the transformer submenu and two more at the top.
   EXPECT_EQ(
       apoio::VerificaPastasEstudo(barra->actions()[1]->menu(), kPastaEstudosMod03, QV_TEST_DATA),
       7);
}

// The module's page of the manual has a row for every item of the menu and
// counts them as the menu does.
TEST_F(Mod03Window, TheManualListsEveryItemOfTheMenu) {
   // The manual page is read from the test data folder, at the path built here.
   apoio::VerificaManual(barra->actions()[1]->menu(),
                         std::string(QV_TEST_DATA) + "/help/Manual/modulo3.html");
}

// ---- the entries of the network-base, in-load and parallel transformer exercises ----

using Mod03WindowEntries = TModuloMod03Teste;

TEST_F(Mod03WindowEntries, EntriesInTheMenuTree) {
   // Top level: 0 is the base-quantities item, 1 the transformer submenu, and 2 and 3 the
   // base-impedance and base-clash items.
   const QList<QAction*> itens = Menu()->actions();
   ASSERT_EQ(itens.size(), 4);
   QMenu* trafos = itens[1]->menu();
   ASSERT_NE(trafos, nullptr);
   EXPECT_EQ(TextoSemMnemonico(itens[1]->text()).toStdString(), "Estudo de transformadores");
   // Object name and caption for each submenu entry, in menu order, compared position by position
   // below.
   const std::pair<const char*, const char*> sub[] = {
       {"ActionTrafo2Banco", "Banco de 3 transformadores monofásicos de 2 enrolamentos"},
       {"ActionTrafo3Banco", "Banco de 3 transformadores monofásicos de 3 enrolamentos"},
       {"ActionTrafo2Carga", "Transformador trifásico de 2 enrolamentos em carga"},
       {"ActionTrafo3Carga", "Transformador trifásico de 3 enrolamentos em carga"}};
   // An exact count this time, so an added or missing entry fails here before the loop indexes
   // sub.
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

TEST_F(Mod03WindowEntries, EachEntryReusesItsWindowWithAFreshCase) {
   EXPECT_EQ(modulo->PM_GetFormTrafo2Carga(), nullptr);
   FechaJanelaModal();
   modulo->ActionTrafo2CargaExecute();
   TFormTrafo2Carga* t2 = modulo->PM_GetFormTrafo2Carga();
   ASSERT_NE(t2, nullptr);
   EXPECT_FALSE(t2->isVisible());
   // The record bytes are copied as a string, so that they survive the new case drawn into the
   // same window.
   const std::string primeiro = t2->PM_GetCaso().Registro().Bytes();
   auto* edit = t2->findChild<QLineEdit*>("EditUResist");
   edit->setText("1");
   // The calculation is shown before the second choice, so the reset below has colours to undo.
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
   // Submodule numbers 5, 6 and 7 come from the Config of each of the remaining windows.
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

// The windows are opened in an order unlike the expected freeing order, so freeing in order of
// creation would fail the comparison.
TEST_F(Mod03WindowEntries, WindowsAreFreedInTheOrderOfTheFields) {
   using Abre = void (TFormMod03::*)();
   const Abre entradas[] = {&TFormMod03::ActionValoresBaseImpedanciasExecute,
                            &TFormMod03::ActionTrafo3CargaExecute,
                            &TFormMod03::ActionTrafo3BancoExecute,
                            &TFormMod03::ActionTrafo2CargaExecute,
                            &TFormMod03::ActionTrafo2BancoExecute,
                            &TFormMod03::ActionRelacoesGrandezasBaseExecute,
                            &TFormMod03::ActionChoqueBasesExecute};
   for (Abre abre : entradas) {
      // Called once before each opening, as in the other tests.
      FechaJanelaModal();
      (modulo->*abre)();
   }
   std::vector<std::string> liberadas;
   // The listed order is only the order of connection; the recorded order comes from the destroyed
   // signals.
   for (QWidget* janela : std::initializer_list<QWidget*>{
            modulo->PM_GetFormChoqueBases(), modulo->PM_GetFormRelacoesGrandezasBase(),
            modulo->PM_GetFormTrafo2Banco(), modulo->PM_GetFormTrafo2Carga(),
            modulo->PM_GetFormTrafo3Banco(), modulo->PM_GetFormTrafo3Carga(),
            modulo->PM_GetFormValoresBaseImpedancias()}) {
      // A null window ends the test here, before connect is given a null sender.
      ASSERT_NE(janela, nullptr);
      // The name is copied now because, when destroyed fires, the subclass parts of the widget are
      // already gone.
      const std::string nome = janela->objectName().toStdString();
      QObject::connect(janela, &QObject::destroyed,
                       [&liberadas, nome] { liberadas.push_back(nome); });
   }
   // Each destroyed signal fires during this delete, so liberadas is complete when the delete
   // returns.
   delete modulo;
   const std::vector<std::string> ordem = {"FormChoqueBases",           "FormRelacoesGrandezasBase",
                                           "FormTrafo2Banco",           "FormTrafo2Carga",
                                           "FormTrafo3Banco",           "FormTrafo3Carga",
                                           "FormValoresBaseImpedancias"};
   // The expected order is alphabetical by object name, and each name is set in the matching
   // window's constructor.
   EXPECT_EQ(liberadas, ordem);
   EXPECT_EQ(barra->actions().size(), 1);
}

}  // namespace
