// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point: the command line, the application, the main window and the
// message loop.

#include <QApplication>
#include <QMessageBox>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Funcao.h"
#include "OpcoesLinha.h"
#include "TAberturaTela.h"
#include "TFormMain.h"
#include "TTerminoPorSinal.h"

namespace {
void MostraExcecao(const QString& texto) {
   QMessageBox::critical(nullptr, "Quelvar", texto);
}

std::string_view Variavel(const char* nome) {
   const char* valor = std::getenv(nome);
   return valor ? std::string_view(valor) : std::string_view();
}
}  // namespace

int main(int argc, char** argv) {
   // Before any Qt object: an answer on the terminal needs no display.
   const std::vector<std::string_view> argumentos(argv + (argc > 0 ? 1 : 0), argv + argc);
   const OpcoesLinha opcoes = LeOpcoesLinha(argumentos);
   if (!opcoes.iniciar)
      return EscreveOpcoes(opcoes, stdout, stderr);
   // Without a display Qt would end the program with abort().
   const std::string faltaTela = TAberturaTela::FaltaTela(
       Variavel("QT_QPA_PLATFORM"), Variavel("DISPLAY"), Variavel("WAYLAND_DISPLAY"));
   if (!faltaTela.empty()) {
      std::fputs(TAberturaTela::Mensagem(faltaTela).c_str(), stderr);
      return 1;
   }
   // Read back by the window about the program.
   QCoreApplication::setApplicationVersion(QString::fromUtf8(VersaoQuelvar()));
   // Under a file-size limit a write past it then fails with EFBIG, which
   // every save reports, instead of ending the program without a word.
   std::signal(SIGXFSZ, SIG_IGN);
   std::unique_ptr<QApplication> aplicacao;
   {
      const TAberturaTela abertura;
      aplicacao = std::make_unique<QApplication>(argc, argv);
   }
   QApplication& app = *aplicacao;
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
