// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include "Funcao.h"

namespace {

// The real message box, not the seam: it belongs to the window that asks.
TEST(Dialogos, MessageBoxBelongsToTheModalWindowThatAsks) {
   QDialog janela;
   janela.setModal(true);
   janela.show();
   QWidget* dono = nullptr;
   QString texto;
   QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
         if (auto* caixa = qobject_cast<QMessageBox*>(w); caixa && caixa->isVisible()) {
            dono = caixa->parentWidget();
            texto = caixa->text();
            caixa->accept();
         }
      }
   });
   Aviso("Erro na leitura do caso de estudo.");
   EXPECT_EQ(dono, &janela);
   EXPECT_EQ(texto.toStdString(), "Erro na leitura do caso de estudo.");
}

}  // namespace
