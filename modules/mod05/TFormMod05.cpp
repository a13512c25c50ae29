#include "TFormMod05.h"

#include <QMenuBar>

#include "ui_TFormMod05.h"

TFormMod05::TFormMod05(TComponent* owner, VTApl* apl, TMainMenu* menu)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TFormMod05>()),
      objApl(apl) {
   ui->setupUi(this);
   // The menu changes bars but stays this window's object, so its actions
   // keep running this window's handlers.
   ui->MainMenuMod05->removeAction(ui->MenuItemMod05->menuAction());
   ui->MainMenuMod05->hide();
   if (menu)
      menu->addMenu(ui->MenuItemMod05);
   connect(ui->ActionBDMatZ, &QAction::triggered, this, &TFormMod05::ActionBDMatZExecute);
   connect(ui->ActionCalcularRede3F, &QAction::triggered, this,
           &TFormMod05::ActionCalcularRede3FExecute);
}

TFormMod05::~TFormMod05() = default;

void TFormMod05::ActionBDMatZExecute() {
   AbreEditorArranjos();
}

void TFormMod05::AbreEditorArranjos() {}

void TFormMod05::IniciaComboBoxArranjo() {}

void TFormMod05::ActionCalcularRede3FExecute() {
   show();
   raise();
   activateWindow();
}
