#include "TFormMod01.h"

#include <QMenuBar>

#include "TFormEst_VI.h"
#include "TFormEst_VV.h"
#include "TFormExercicio.h"
#include "TFormTri_II.h"
#include "TFormTri_VI.h"
#include "TFormW.h"
#include "ui_TFormMod01.h"

TFormMod01::TFormMod01(TComponent* owner, VTApl* apl, TMainMenu* menu)
    : QMainWindow(owner), ui(std::make_unique<Ui::TFormMod01>()) {
   ui->setupUi(this);
   objApl = apl;
   pastaEstudos = "/Estudos/TrifasicosEquil";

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

   // The menu changes bars but stays this window's object, so its actions
   // keep running this window's handlers.
   ui->MainMenuMod01->removeAction(ui->MenuItemMod01->menuAction());
   if (menu)
      menu->addMenu(ui->MenuItemMod01);
}

TFormMod01::~TFormMod01() {
   for (TFormExercicio** janela : {&formEst_VI, &formEst_VV, &formTri_II, &formTri_VI, &formW}) {
      delete *janela;
      *janela = nullptr;
   }
}

template <class T>
void TFormMod01::AbreExercicio(TFormExercicio*& janela) {
   if (!janela)
      janela = new T(this, objApl, pastaEstudos, nullptr);
   janela->GeraCasoInicial();
   janela->exec();
}

void TFormMod01::ActionLigEst_RelacaoVfase_VlinhaExecute() {
   AbreExercicio<TFormEst_VV>(formEst_VV);
}

void TFormMod01::ActionLigEst_RelacaoV_IExecute() {
   AbreExercicio<TFormEst_VI>(formEst_VI);
}

void TFormMod01::ActionLigTri_RelacaoIfase_IlinhaExecute() {
   AbreExercicio<TFormTri_II>(formTri_II);
}

void TFormMod01::ActionLigTri_RelacaoV_IExecute() {
   AbreExercicio<TFormTri_VI>(formTri_VI);
}

void TFormMod01::ActionPotenciaExecute() {
   AbreExercicio<TFormW>(formW);
}

void TFormMod01::ActionCloseExecute() {
   close();
}
