// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAberturaTela.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace {

// The platform, DISPLAY and WAYLAND_DISPLAY a program is started with, and
// what the program then says before Qt is asked.
TEST(AberturaTela, ADisplayIsMissingOnlyWherePlainlyNeeded) {
   const struct {
      const char* plataforma;
      const char* display;
      const char* wayland;
      bool falta;
   } casos[] = {
       {"", "", "", true},  // a terminal or a service, Qt's own choice
       {"", ":0", "", false},
       {"", "", "wayland-0", false},
       {"xcb", "", "", true},
       {"xcb", "", "wayland-0", true},
       {"xcb", ":1", "", false},
       {"xcb:foo=1", "", "", true},  // with the plugin's arguments
       {"xcb;xcb", "", "", true},
       {"xcb;offscreen", "", "", false},  // a fallback that needs no display
       {"offscreen", "", "", false},      // the tests' platform
       {"minimal", "", "", false},
       {"wayland", "", "", false},  // left to Qt, which finds its socket
       {"nenhuma", "", "", false},  // left to Qt: the guard reports its failure
       {";", "", "", false},
   };
   for (const auto& c : casos) {
      const std::string motivo = TAberturaTela::FaltaTela(c.plataforma, c.display, c.wayland);
      EXPECT_EQ(!motivo.empty(), c.falta)
          << c.plataforma << " | " << c.display << " | " << c.wayland;
      if (c.falta) {
         EXPECT_EQ(motivo, "DISPLAY não definido");
      }
   }
   EXPECT_EQ(TAberturaTela::Mensagem("DISPLAY não definido"),
             "Quelvar: não há tela para mostrar o programa (DISPLAY não definido).\n");
}

std::vector<std::string> recebidas;
void Guarda(QtMsgType, const QMessageLogContext&, const QString& texto) {
   recebidas.push_back(texto.toStdString());
}

// Inside the guard other messages go on to the handler before it, which is
// back when the guard ends.
TEST(AberturaTela, TheGuardPassesOtherMessagesOnAndRestoresTheHandler) {
   recebidas.clear();
   const QtMessageHandler antes = qInstallMessageHandler(Guarda);
   {
      const TAberturaTela abertura;
      qWarning("durante");
   }
   qWarning("depois");
   EXPECT_EQ(qInstallMessageHandler(antes), &Guarda);
   EXPECT_EQ(recebidas, (std::vector<std::string>{"durante", "depois"}));
}

// A fatal message of Qt while the application is made (the platform plugin
// that did not start) ends the program with status 1 and the Portuguese
// message, not with abort().
TEST(AberturaTelaDeathTest, AFatalMessageEndsWithStatusOne) {
   GTEST_FLAG_SET(death_test_style, "threadsafe");
   EXPECT_EXIT(
       {
          const TAberturaTela abertura;
          qFatal("no platform plugin");
       },
       ::testing::ExitedWithCode(1),
       "Quelvar: não há tela para mostrar o programa \\(a plataforma gráfica do Qt não pôde ser "
       "iniciada\\)\\.");
}

}  // namespace
