// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point: the command line, the application, the main window and the
// message loop.

#include <QApplication>
#include <QMessageBox>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "Funcao.h"
#include "OpcoesLinha.h"
#include "TFormMain.h"
#include "TTerminoPorSinal.h"

namespace {
void MostraExcecao(const QString& texto) {
   QMessageBox::critical(nullptr, "Quelvar", texto);
}
}  // namespace

int main(int argc, char** argv) {
   // Before any Qt object: an answer on the terminal needs no display.
   const std::vector<std::string_view> argumentos(argv + (argc > 0 ? 1 : 0), argv + argc);
   const OpcoesLinha opcoes = LeOpcoesLinha(argumentos);
   if (!opcoes.iniciar) {
      std::fputs(opcoes.saida.c_str(), stdout);
      std::fputs(opcoes.erro.c_str(), stderr);
      return opcoes.status;
   }
   // Read back by the window about the program.
   QCoreApplication::setApplicationVersion(QString::fromUtf8(VersaoQuelvar()));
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
