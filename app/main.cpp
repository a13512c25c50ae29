// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point: the application, the main window and the message loop.

#include <QApplication>
#include <QMessageBox>
#include <csignal>
#include <exception>

#include "Funcao.h"
#include "TFormMain.h"
#include "TTerminoPorSinal.h"

namespace {
void MostraExcecao(const QString& texto) {
   QMessageBox::critical(nullptr, "Quelvar", texto);
}
}  // namespace

int main(int argc, char** argv) {
   // Under a file-size limit a write past it then fails with EFBIG, which
   // every save reports, instead of ending the program without a word.
   std::signal(SIGXFSZ, SIG_IGN);
   QApplication app(argc, argv);
   // The desktop file of the installed program: its name and icon for the window.
   QGuiApplication::setDesktopFileName("org.quelvar.Quelvar");
   PreparaAplicacao();
   TTerminoPorSinal termino;
   try {
      TFormMain janela;
      FormMain = &janela;
      janela.show();
      if (!termino.Pedido())
         app.exec();
      FormMain = nullptr;
   } catch (const std::exception& e) {
      MostraExcecao(QString::fromStdString(e.what()));
   } catch (...) {
      MostraExcecao(QString());
   }
   return 0;
}
