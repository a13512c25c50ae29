#include "TFormMod03.h"

#include <QMenuBar>

#include "TFormRelacoesGrandezasBase.h"
#include "TFormTrafo2Banco.h"
#include "TFormTrafo3Banco.h"
#include "ui_TFormMod03.h"

TFormMod03::TFormMod03(TComponent* owner, VTApl* apl, TMainMenu* menu)
    : TFormModulo(owner, apl, "/Estudos/ValoresPU"), ui(std::make_unique<Ui::TFormMod03>()) {
   ui->setupUi(this);

   connect(ui->ActionRelacoesGrandezasBase, &QAction::triggered, this,
           &TFormMod03::ActionRelacoesGrandezasBaseExecute);
   connect(ui->ActionTrafo2Banco, &QAction::triggered, this, &TFormMod03::ActionTrafo2BancoExecute);
   connect(ui->ActionTrafo3Banco, &QAction::triggered, this, &TFormMod03::ActionTrafo3BancoExecute);
   connect(ui->ActionClose, &QAction::triggered, this, &TFormMod03::ActionCloseExecute);

   InsereMenu(ui->MainMenuMod03, ui->MenuItemMod03, menu);
}

// The exercise windows go in the order of the fields, one a line.
TFormMod03::~TFormMod03() {
   Libera(formRelacoesGrandezasBase);
   Libera(formTrafo2Banco);
   Libera(formTrafo3Banco);
}

TFormRelacoesGrandezasBase* TFormMod03::PM_GetFormRelacoesGrandezasBase() const {
   return formRelacoesGrandezasBase.get();
}
TFormTrafo2Banco* TFormMod03::PM_GetFormTrafo2Banco() const {
   return formTrafo2Banco.get();
}
TFormTrafo3Banco* TFormMod03::PM_GetFormTrafo3Banco() const {
   return formTrafo3Banco.get();
}

void TFormMod03::ActionRelacoesGrandezasBaseExecute() {
   AbreExercicio(formRelacoesGrandezasBase);
}

void TFormMod03::ActionTrafo2BancoExecute() {
   AbreExercicio(formTrafo2Banco);
}

void TFormMod03::ActionTrafo3BancoExecute() {
   AbreExercicio(formTrafo3Banco);
}
