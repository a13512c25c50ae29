// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMod02.h"

#include <QMenuBar>

#include "Mod02Config.h"
#include "TFormCorrente.h"
#include "TFormPotencia.h"
#include "TFormTensao.h"
#include "TFormTrafoDY.h"
#include "ui_TFormMod02.h"

TFormMod02::TFormMod02(TComponent* owner, VTApl* apl, TMainMenu* menu)
    : TFormModulo(owner, apl, kPastaEstudosMod02), ui(std::make_unique<Ui::TFormMod02>()) {
   ui->setupUi(this);

   // Each menu action opens its exercise form through AbreExercicio.
   connect(ui->ActionTensao, &QAction::triggered, this, &TFormMod02::ActionTensaoExecute);
   connect(ui->ActionCorrente, &QAction::triggered, this, &TFormMod02::ActionCorrenteExecute);
   connect(ui->ActionPotencia, &QAction::triggered, this, &TFormMod02::ActionPotenciaExecute);
   connect(ui->DefeitoFT, &QAction::triggered, this, &TFormMod02::ActionDefeitoFTExecute);
   connect(ui->Defeito2F, &QAction::triggered, this, &TFormMod02::ActionDefeito2FExecute);
   connect(ui->Defeito2FT, &QAction::triggered, this, &TFormMod02::ActionDefeito2FTExecute);
   // The tool bar's "Fechar" closes the window, as in module 1.
   connect(ui->ActionClose, &QAction::triggered, this, &TFormMod02::ActionCloseExecute);

   // The module menu is inserted only after every action is connected.
   InsereMenu(ui->MainMenuMod02, ui->MenuItemMod02, menu);
}

TFormMod02::~TFormMod02() {
   // Hands all four exercise forms to Libera together.
   Libera(formCorrente, formPotencia, formTensao, formTrafoDY);
}

// Returns a raw pointer; ownership stays with the unique_ptr member.
TFormTensao* TFormMod02::PM_GetFormTensao() const {
   return formTensao.get();
}
TFormCorrente* TFormMod02::PM_GetFormCorrente() const {
   return formCorrente.get();
}
TFormPotencia* TFormMod02::PM_GetFormPotencia() const {
   return formPotencia.get();
}
TFormTrafoDY* TFormMod02::PM_GetFormTrafoDY() const {
   return formTrafoDY.get();
}

void TFormMod02::ActionTensaoExecute() {
   // The lambda runs on the form that AbreExercicio supplies and generates the first case.
   AbreExercicio(formTensao, [](TFormTensao& f) { f.GeraCasoInicial(true); });
}

void TFormMod02::ActionCorrenteExecute() {
   AbreExercicio(formCorrente, [](TFormCorrente& f) { f.GeraCasoInicial(true); });
}

void TFormMod02::ActionPotenciaExecute() {
   // The power exercise is opened without a setup callback.
   AbreExercicio(formPotencia);
}

// The three fault actions differ only in the load kind they pass.
void TFormMod02::ActionDefeitoFTExecute() {
   AbreTrafoDY(TCasoTrafoDY::FaseTerra);
}

void TFormMod02::ActionDefeito2FExecute() {
   AbreTrafoDY(TCasoTrafoDY::DuplaFase);
}

void TFormMod02::ActionDefeito2FTExecute() {
   AbreTrafoDY(TCasoTrafoDY::DuplaFaseTerra);
}

void TFormMod02::AbreTrafoDY(int tipoCarga) {
   // tipoCarga is captured by value, so the lambda does not depend on this call's parameter.
   AbreExercicio(formTrafoDY, [tipoCarga](TFormTrafoDY& f) { f.GeraCasoInicial(tipoCarga); });
}
