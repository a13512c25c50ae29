// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormModulo.h"

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "Funcao.h"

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

void TFormModulo::Adota(QDialog& janela) const {
   janela.setWindowIcon(windowIcon());
}

void TFormModulo::Mostra(QDialog& janela) {
   // Modal to the main window only: the main menu opens nothing while the
   // exercise is open, but a help viewer, a window of its own, stays usable.
   ExecutaModal(janela, this);
}

void TFormModulo::ActionCloseExecute() {
   close();
}
