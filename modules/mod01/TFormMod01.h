// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Module 1's window: never shown, it hosts the module's menu, which it moves
// into the main menu, and owns the five exercise windows, each created the
// first time the student chooses it.

#include <memory>
#include <string>

#include "Forms.h"
#include "TFormModulo.h"

class TFormEst_VI;
class TFormEst_VV;
class TFormTri_II;
class TFormTri_VI;
class TFormW;
class VTApl;

namespace Ui {
class TFormMod01;
}

class TFormMod01 : public TFormModulo {
   Q_OBJECT

public:
   // menu must not be null: the module's menu goes there.
   TFormMod01(TComponent* owner, VTApl* apl, TMainMenu* menu);
   ~TFormMod01() override;

   // The exercise windows, null until first chosen.
   TFormEst_VV* PM_GetFormEst_VV() const;
   TFormTri_II* PM_GetFormTri_II() const;

public slots:
   void ActionLigEst_RelacaoVfase_VlinhaExecute();
   void ActionLigEst_RelacaoV_IExecute();
   void ActionLigTri_RelacaoIfase_IlinhaExecute();
   void ActionLigTri_RelacaoV_IExecute();
   void ActionPotenciaExecute();

private:
   std::unique_ptr<Ui::TFormMod01> ui;
   std::unique_ptr<TFormEst_VI> formEst_VI;
   std::unique_ptr<TFormEst_VV> formEst_VV;
   std::unique_ptr<TFormTri_II> formTri_II;
   std::unique_ptr<TFormTri_VI> formTri_VI;
   std::unique_ptr<TFormW> formW;
};
