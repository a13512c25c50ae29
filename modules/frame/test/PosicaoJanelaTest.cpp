// Where windows go: always wholly inside the available area.

#include <gtest/gtest.h>

#include "TPosicaoJanela.h"

namespace {

struct TCasoCentrada {
   QRect area;
   QSize externo;
   int deslocEsquerda;
   int deslocTopo;
   QPoint esperado;
};

TEST(WindowPlacement, Centred) {
   const std::vector<TCasoCentrada> casos = {
       // Centred with the frame's upward offset.
       {QRect(0, 0, 1280, 800), QSize(600, 400), 0, -120, QPoint(340, 80)},
       // 500 px left of the centre would leave the screen: kept at its edge.
       {QRect(0, 0, 1366, 768), QSize(700, 500), -500, -50, QPoint(0, 84)},
       {QRect(0, 0, 1920, 1080), QSize(700, 500), -500, -50, QPoint(110, 240)},
       // An upward offset larger than the room above: kept below a top panel.
       {QRect(0, 27, 1280, 773), QSize(600, 700), 0, -120, QPoint(340, 27)},
       // Larger than the area: its top-left corner shows.
       {QRect(0, 0, 800, 600), QSize(900, 700), 0, 0, QPoint(0, 0)},
   };
   for (const auto& c : casos) {
      EXPECT_EQ(TPosicaoJanela::Centrada(c.area, c.externo, c.deslocEsquerda, c.deslocTopo),
                c.esperado)
          << c.area.width() << "x" << c.area.height();
   }
}

struct TCasoAoLado {
   QRect area;
   QRect outra;
   QSize externo;
   QPoint esperado;
};

TEST(WindowPlacement, BesideAndAlwaysOnTheScreen) {
   const std::vector<TCasoAoLado> casos = {
       // Room on the right.
       {QRect(0, 0, 1920, 1080), QRect(300, 100, 700, 500), QSize(600, 500), QPoint(1000, 100)},
       // No room on the right: to the left.
       {QRect(0, 0, 1280, 800), QRect(640, 80, 600, 500), QSize(560, 520), QPoint(80, 80)},
       // Room on neither side: overlapping, inside the area.
       {QRect(0, 0, 1280, 800), QRect(340, 80, 600, 500), QSize(560, 520), QPoint(720, 80)},
       // The companion is taller than the room below the other's top.
       {QRect(0, 0, 1366, 768), QRect(100, 400, 500, 300), QSize(500, 600), QPoint(600, 168)},
   };
   for (const auto& c : casos) {
      const QPoint p = TPosicaoJanela::AoLado(c.area, c.outra, c.externo);
      EXPECT_EQ(p, c.esperado);
      EXPECT_TRUE(c.area.contains(QRect(p, c.externo)));
   }
}

}  // namespace
