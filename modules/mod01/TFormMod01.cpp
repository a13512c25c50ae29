// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMod01.h"

#include <QMenuBar>

#include "Mod01Config.h"
#include "TFormEst_VI.h"
#include "TFormEst_VV.h"
#include "TFormTri_II.h"
#include "TFormTri_VI.h"
#include "TFormW.h"
#include "ui_TFormMod01.h"

// Passes kPastaEstudosMod01 to the base as the module's study folder; the test shows each exercise
// window's case folder starts with it, as in kPastaEstudosMod01 + "/YVV".
TFormMod01::TFormMod01(TComponent* owner, VTApl* apl, TMainMenu* menu)
    : TFormModulo(owner, apl, kPastaEstudosMod01), ui(std::make_unique<Ui::TFormMod01>()) {
   ui->setupUi(this);

   // Each menu action runs its own slot; the slots are public, so the test calls them directly
   // without the menu.
   connect(ui->ActionLigEst_RelacaoVfase_Vlinha, &QAction::triggered, this,
           &TFormMod01::ActionLigEst_RelacaoVfase_VlinhaExecute);
   connect(ui->ActionLigEst_RelacaoV_I, &QAction::triggered, this,
           &TFormMod01::ActionLigEst_RelacaoV_IExecute);
   connect(ui->ActionLigTri_RelacaoIfase_Ilinha, &QAction::triggered, this,
           &TFormMod01::ActionLigTri_RelacaoIfase_IlinhaExecute);
   connect(ui->ActionLigTri_RelacaoV_I, &QAction::triggered, this,
           &TFormMod01::ActionLigTri_RelacaoV_IExecute);
   connect(ui->ActionPotencia, &QAction::triggered, this, &TFormMod01::ActionPotenciaExecute);
   connect(ui->ActionClose, &QAction::triggered, this, &TFormMod01::ActionCloseExecute);

   // This needs setupUi to have run first, because it moves ui->MainMenuMod01's item into menu.
   // The test shows the main bar growing from one item to two, and going back to one when the
   // module is deleted.
   InsereMenu(ui->MainMenuMod01, ui->MenuItemMod01, menu);
}

TFormMod01::~TFormMod01() {
   // The test shows that deleting the module also destroys an opened exercise window and its
   // phasor window.
   Libera(formEst_VI, formEst_VV, formTri_II, formTri_VI, formW);
}

// Ownership stays with the module. The pointer is null until the matching action has run once.
TFormEst_VV* TFormMod01::PM_GetFormEst_VV() const {
   return formEst_VV.get();
}
TFormTri_II* TFormMod01::PM_GetFormTri_II() const {
   return formTri_II.get();
}

// The test shows that the first call creates the window and later calls reuse it with a freshly
// drawn case; the other four slots open their windows the same way.
void TFormMod01::ActionLigEst_RelacaoVfase_VlinhaExecute() {
   AbreExercicio(formEst_VV);
}

void TFormMod01::ActionLigEst_RelacaoV_IExecute() {
   AbreExercicio(formEst_VI);
}

void TFormMod01::ActionLigTri_RelacaoIfase_IlinhaExecute() {
   AbreExercicio(formTri_II);
}

void TFormMod01::ActionLigTri_RelacaoV_IExecute() {
   AbreExercicio(formTri_VI);
}

void TFormMod01::ActionPotenciaExecute() {
   AbreExercicio(formW);
}
