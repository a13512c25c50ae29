// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The modal showing of the program's windows: modal to the main window, not
// to the whole program, so that the help viewers stay usable beside them.

#include <QDialog>
#include <QWidget>
#include <QWindow>

#include "Funcao.h"

int ExecutaModal(QDialog& janela, QWidget* dono) {
   janela.setWindowModality(Qt::WindowModal);
   // A window manager takes a modal window whose owner it never saw (a
   // module window is never shown) as modal to every window of the program,
   // the viewers too: the window hangs from the nearest shown one instead.
   if (!dono)
      dono = janela.parentWidget();
   dono = dono ? dono->window() : nullptr;
   while (dono && !dono->isVisible())
      dono = dono->parentWidget() ? dono->parentWidget()->window() : nullptr;
   if (dono && dono->windowHandle()) {
      janela.winId();
      if (QWindow* propria = janela.windowHandle())
         propria->setTransientParent(dono->windowHandle());
   }
   return janela.exec();
}
