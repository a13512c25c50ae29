// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Module 2's window: never shown, it hosts the module's menu, which it moves
// into the main menu, and owns the four exercise windows, each created the
// first time the student chooses it. The three transformer entries share one
// window and set its load kind.

#include <memory>
#include <string>

#include "Forms.h"
#include "TFormModulo.h"

class TFormCorrente;
class TFormPotencia;
class TFormTensao;
class TFormTrafoDY;
class VTApl;

namespace Ui {
class TFormMod02;
}

class TFormMod02 : public TFormModulo {
   Q_OBJECT

public:
   // menu must not be null: the module's menu goes there.
   TFormMod02(TComponent* owner, VTApl* apl, TMainMenu* menu);
   ~TFormMod02() override;

   // The exercise windows, null until first chosen.
   TFormTensao* PM_GetFormTensao() const;
   TFormCorrente* PM_GetFormCorrente() const;
   TFormPotencia* PM_GetFormPotencia() const;
   TFormTrafoDY* PM_GetFormTrafoDY() const;

public slots:
   void ActionTensaoExecute();
   void ActionCorrenteExecute();
   void ActionPotenciaExecute();
   void ActionDefeitoFTExecute();
   void ActionDefeito2FExecute();
   void ActionDefeito2FTExecute();

private:
   void AbreTrafoDY(int tipoCarga);

   std::unique_ptr<Ui::TFormMod02> ui;
   std::unique_ptr<TFormCorrente> formCorrente;
   std::unique_ptr<TFormPotencia> formPotencia;
   std::unique_ptr<TFormTensao> formTensao;
   std::unique_ptr<TFormTrafoDY> formTrafoDY;
};
