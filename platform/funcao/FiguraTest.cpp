// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Figura.h"

extern char** environ;

namespace {

const char* const kNoDobro = "QV_TESTE_FIGURA_2X";

// Runs this test again in a program of its own on a screen of twice the
// density (the scale is fixed when the application starts).
int RodaEmDobro(const std::string& teste) {
   std::vector<std::string> ambiente = {"QT_SCALE_FACTOR=2", std::string(kNoDobro) + "=1"};
   for (char** e = environ; *e; ++e)
      ambiente.emplace_back(*e);
   std::vector<char*> env;
   for (std::string& s : ambiente)
      env.push_back(s.data());
   env.push_back(nullptr);
   std::string programa = "/proc/self/exe";
   std::string filtro = "--gtest_filter=" + teste;
   char* argv[] = {programa.data(), filtro.data(), nullptr};
   pid_t pid = 0;
   if (posix_spawn(&pid, programa.c_str(), nullptr, nullptr, argv, env.data()) != 0)
      return -1;
   int estado = 0;
   if (waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado))
      return -1;
   return WEXITSTATUS(estado);
}

// A picture drawn from its SVG has the label's size in pixels times the
// screen's density: sharp at 200 %.
TEST(Figura, DrawnAtTheScreensDensity) {
   if (!std::getenv(kNoDobro)) {
      EXPECT_EQ(RodaEmDobro("Figura.DrawnAtTheScreensDensity"), 0);
   }
   QTemporaryDir pasta;
   ASSERT_TRUE(pasta.isValid());
   const QString svg = pasta.filePath(QStringLiteral("f.svg"));
   std::ofstream(svg.toStdString())
       << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
          "<rect width=\"40\" height=\"30\" fill=\"#1f4e9c\"/></svg>";
   QLabel rotulo;
   rotulo.resize(40, 30);
   MostraFigura(&rotulo, svg);
   rotulo.show();
   QApplication::processEvents();
   const qreal escala = rotulo.devicePixelRatioF();
   if (std::getenv(kNoDobro)) {
      EXPECT_EQ(escala, 2.0);
   }
   EXPECT_EQ(rotulo.pixmap().devicePixelRatio(), escala);
   EXPECT_EQ(rotulo.pixmap().size(), QSize(40, 30) * escala);
   MostraFigura(nullptr, svg);  // nothing to show it in
}

}  // namespace
