// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMod03.h"

#include <QMenuBar>

#include "Mod03Config.h"
#include "TFormChoqueBases.h"
#include "TFormRelacoesGrandezasBase.h"
#include "TFormTrafo2Banco.h"
#include "TFormTrafo2Carga.h"
#include "TFormTrafo3Banco.h"
#include "TFormTrafo3Carga.h"
#include "TFormValoresBaseImpedancias.h"
#include "ui_TFormMod03.h"

// Each menu action is wired to its slot before InsereMenu moves the module's menu into the main
// menu given by the caller.
TFormMod03::TFormMod03(TComponent* owner, VTApl* apl, TMainMenu* menu)
    : TFormModulo(owner, apl, kPastaEstudosMod03), ui(std::make_unique<Ui::TFormMod03>()) {
   ui->setupUi(this);

   connect(ui->ActionRelacoesGrandezasBase, &QAction::triggered, this,
           &TFormMod03::ActionRelacoesGrandezasBaseExecute);
   connect(ui->ActionTrafo2Banco, &QAction::triggered, this, &TFormMod03::ActionTrafo2BancoExecute);
   connect(ui->ActionTrafo3Banco, &QAction::triggered, this, &TFormMod03::ActionTrafo3BancoExecute);
   connect(ui->ActionTrafo2Carga, &QAction::triggered, this, &TFormMod03::ActionTrafo2CargaExecute);
   connect(ui->ActionTrafo3Carga, &QAction::triggered, this, &TFormMod03::ActionTrafo3CargaExecute);
   connect(ui->ActionValoresBaseImpedancias, &QAction::triggered, this,
           &TFormMod03::ActionValoresBaseImpedanciasExecute);
   connect(ui->ActionChoqueBases, &QAction::triggered, this, &TFormMod03::ActionChoqueBasesExecute);
   connect(ui->ActionClose, &QAction::triggered, this, &TFormMod03::ActionCloseExecute);

   InsereMenu(ui->MainMenuMod03, ui->MenuItemMod03, menu);
}

// The exercise windows go in the order of the fields, one a line.
TFormMod03::~TFormMod03() {
   // The test WindowsAreFreedInTheOrderOfTheFields expects the windows' destroyed signals in
   // exactly this order, so a new window needs its Libera line here, in its field's place.
   Libera(formChoqueBases);
   Libera(formRelacoesGrandezasBase);
   Libera(formTrafo2Banco);
   Libera(formTrafo2Carga);
   Libera(formTrafo3Banco);
   Libera(formTrafo3Carga);
   Libera(formValoresBaseImpedancias);
}

// The getters only lend a raw pointer: the window stays owned by its unique_ptr field, and the
// pointer must not be kept after the module is destroyed.
TFormRelacoesGrandezasBase* TFormMod03::PM_GetFormRelacoesGrandezasBase() const {
   return formRelacoesGrandezasBase.get();
}
TFormTrafo2Banco* TFormMod03::PM_GetFormTrafo2Banco() const {
   return formTrafo2Banco.get();
}
TFormTrafo3Banco* TFormMod03::PM_GetFormTrafo3Banco() const {
   return formTrafo3Banco.get();
}
TFormTrafo2Carga* TFormMod03::PM_GetFormTrafo2Carga() const {
   return formTrafo2Carga.get();
}
TFormTrafo3Carga* TFormMod03::PM_GetFormTrafo3Carga() const {
   return formTrafo3Carga.get();
}
TFormValoresBaseImpedancias* TFormMod03::PM_GetFormValoresBaseImpedancias() const {
   return formValoresBaseImpedancias.get();
}
TFormChoqueBases* TFormMod03::PM_GetFormChoqueBases() const {
   return formChoqueBases.get();
}

// Each entry passes its own field to AbreExercicio: the first call creates the window, and later
// calls reuse it with a freshly drawn case and emptied answer edits, as the test
// EachEntryReusesItsWindowWithAFreshCase checks.
void TFormMod03::ActionRelacoesGrandezasBaseExecute() {
   AbreExercicio(formRelacoesGrandezasBase);
}

void TFormMod03::ActionTrafo2BancoExecute() {
   AbreExercicio(formTrafo2Banco);
}

void TFormMod03::ActionTrafo3BancoExecute() {
   AbreExercicio(formTrafo3Banco);
}

void TFormMod03::ActionTrafo2CargaExecute() {
   AbreExercicio(formTrafo2Carga);
}

void TFormMod03::ActionTrafo3CargaExecute() {
   AbreExercicio(formTrafo3Carga);
}

void TFormMod03::ActionValoresBaseImpedanciasExecute() {
   AbreExercicio(formValoresBaseImpedancias);
}

void TFormMod03::ActionChoqueBasesExecute() {
   AbreExercicio(formChoqueBases);
}
