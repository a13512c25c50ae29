#pragma once
// Module 1's window: never shown, it hosts the module's menu, which it moves
// into the main menu, and owns the five exercise windows, each created the
// first time the student chooses it.

#include <QMainWindow>
#include <memory>
#include <string>

#include "Forms.h"

class TFormExercicio;
class VTApl;

namespace Ui {
class TFormMod01;
}

class TFormMod01 : public QMainWindow {
   Q_OBJECT

public:
   // menu must not be null: the module's menu goes there.
   TFormMod01(TComponent* owner, VTApl* apl, TMainMenu* menu);
   ~TFormMod01() override;

   // The exercise windows, null until first chosen.
   TFormExercicio* PM_GetFormEst_VI() const { return formEst_VI; }
   TFormExercicio* PM_GetFormEst_VV() const { return formEst_VV; }
   TFormExercicio* PM_GetFormTri_II() const { return formTri_II; }
   TFormExercicio* PM_GetFormTri_VI() const { return formTri_VI; }
   TFormExercicio* PM_GetFormW() const { return formW; }

public slots:
   void ActionLigEst_RelacaoVfase_VlinhaExecute();
   void ActionLigEst_RelacaoV_IExecute();
   void ActionLigTri_RelacaoIfase_IlinhaExecute();
   void ActionLigTri_RelacaoV_IExecute();
   void ActionPotenciaExecute();
   void ActionCloseExecute();

private:
   // Creates the window on first use, gives it a fresh case and shows it
   // modally; closing only hides it.
   template <class T>
   void AbreExercicio(TFormExercicio*& janela);

   std::unique_ptr<Ui::TFormMod01> ui;
   VTApl* objApl = nullptr;
   std::string pastaEstudos;
   TFormExercicio* formEst_VI = nullptr;
   TFormExercicio* formEst_VV = nullptr;
   TFormExercicio* formTri_II = nullptr;
   TFormExercicio* formTri_VI = nullptr;
   TFormExercicio* formW = nullptr;
};
