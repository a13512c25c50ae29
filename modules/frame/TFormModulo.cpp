#include "TFormModulo.h"

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <utility>

TFormModulo::TFormModulo(TComponent* owner, VTApl* apl, std::string pastaEstudos)
    : QMainWindow(owner), objApl(apl), pastaEstudos(std::move(pastaEstudos)) {}

void TFormModulo::InsereMenu(QMenuBar* menuProprio, QMenu* item, TMainMenu* menu) {
   if (!item)
      return;
   if (menuProprio)
      menuProprio->removeAction(item->menuAction());
   if (menu)
      menu->addMenu(item);
}

void TFormModulo::Mostra(QDialog& janela) {
   janela.exec();
}

void TFormModulo::ActionCloseExecute() {
   close();
}
