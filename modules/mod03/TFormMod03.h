// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Module 3's window: never shown, it hosts the module's menu, which it moves
// into the main menu, and owns the per-unit exercise windows, each created
// the first time the student chooses it.

#include <memory>
#include <string>

#include "Forms.h"
#include "TFormModulo.h"

class TFormChoqueBases;
class TFormRelacoesGrandezasBase;
class TFormTrafo2Banco;
class TFormTrafo2Carga;
class TFormTrafo3Banco;
class TFormTrafo3Carga;
class TFormValoresBaseImpedancias;
class VTApl;

namespace Ui {
class TFormMod03;
}

class TFormMod03 : public TFormModulo {
   Q_OBJECT

public:
   // menu must not be null: the module's menu goes there.
   TFormMod03(TComponent* owner, VTApl* apl, TMainMenu* menu);
   ~TFormMod03() override;

   // The exercise windows, null until first chosen.
   TFormRelacoesGrandezasBase* PM_GetFormRelacoesGrandezasBase() const;
   TFormTrafo2Banco* PM_GetFormTrafo2Banco() const;
   TFormTrafo3Banco* PM_GetFormTrafo3Banco() const;
   TFormTrafo2Carga* PM_GetFormTrafo2Carga() const;
   TFormTrafo3Carga* PM_GetFormTrafo3Carga() const;
   TFormValoresBaseImpedancias* PM_GetFormValoresBaseImpedancias() const;
   TFormChoqueBases* PM_GetFormChoqueBases() const;

public slots:
   void ActionRelacoesGrandezasBaseExecute();
   void ActionTrafo2BancoExecute();
   void ActionTrafo3BancoExecute();
   void ActionTrafo2CargaExecute();
   void ActionTrafo3CargaExecute();
   void ActionValoresBaseImpedanciasExecute();
   void ActionChoqueBasesExecute();

private:
   std::unique_ptr<Ui::TFormMod03> ui;
   std::unique_ptr<TFormChoqueBases> formChoqueBases;
   std::unique_ptr<TFormRelacoesGrandezasBase> formRelacoesGrandezasBase;
   std::unique_ptr<TFormTrafo2Banco> formTrafo2Banco;
   std::unique_ptr<TFormTrafo2Carga> formTrafo2Carga;
   std::unique_ptr<TFormTrafo3Banco> formTrafo3Banco;
   std::unique_ptr<TFormTrafo3Carga> formTrafo3Carga;
   std::unique_ptr<TFormValoresBaseImpedancias> formValoresBaseImpedancias;
};
