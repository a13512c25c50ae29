#pragma once
// Module 3's window: never shown, it hosts the module's menu, which it moves
// into the main menu, and owns the per-unit exercise windows, each created
// the first time the student chooses it.

#include <memory>
#include <string>

#include "Forms.h"
#include "TFormModulo.h"

class TFormRelacoesGrandezasBase;
class TFormTrafo2Banco;
class TFormTrafo3Banco;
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

public slots:
   void ActionRelacoesGrandezasBaseExecute();
   void ActionTrafo2BancoExecute();
   void ActionTrafo3BancoExecute();

private:
   std::unique_ptr<Ui::TFormMod03> ui;
   std::unique_ptr<TFormRelacoesGrandezasBase> formRelacoesGrandezasBase;
   std::unique_ptr<TFormTrafo2Banco> formTrafo2Banco;
   std::unique_ptr<TFormTrafo3Banco> formTrafo3Banco;
};
