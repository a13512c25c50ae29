// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAberturaTela.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler anterior = nullptr;

void TrataMensagem(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
   if (tipo != QtFatalMsg) {
      if (anterior)
         anterior(tipo, contexto, texto);
      return;
   }
   // Qt's warnings before this one (the display that did not answer, the
   // plugin that could not be loaded) have already said what failed.
   const std::string mensagem =
       TAberturaTela::Mensagem("a plataforma gráfica do Qt não pôde ser iniciada");
   std::fputs(mensagem.c_str(), stderr);
   std::fflush(stderr);
   std::_Exit(1);
}

}  // namespace

std::string TAberturaTela::FaltaTela(std::string_view plataforma, std::string_view display,
                                     std::string_view wayland) {
   const std::string semDisplay = "DISPLAY não definido";
   // Qt's own choice: X11, or Wayland in a Wayland session.
   if (plataforma.empty())
      return display.empty() && wayland.empty() ? semDisplay : std::string();
   // A list "a;b" is tried in order, each name with its arguments after ":".
   while (!plataforma.empty()) {
      const size_t fim = plataforma.find(';');
      const std::string_view item = plataforma.substr(0, fim);
      const std::string_view nome = item.substr(0, item.find(':'));
      if (nome != "xcb" || !display.empty())
         return {};
      plataforma = fim == std::string_view::npos ? std::string_view() : plataforma.substr(fim + 1);
   }
   return semDisplay;
}

std::string TAberturaTela::Mensagem(const std::string& motivo) {
   return "Quelvar: não há tela para mostrar o programa (" + motivo + ").\n";
}

TAberturaTela::TAberturaTela() {
   anterior = qInstallMessageHandler(TrataMensagem);
}

TAberturaTela::~TAberturaTela() {
   qInstallMessageHandler(anterior);
   anterior = nullptr;
}
