// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows go: always wholly inside the available area.

#include <gtest/gtest.h>

#include <QProxyStyle>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "TPosicaoJanela.h"
#include "TTroca.h"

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

// A phasor window (720 x 480 inside a frame of 2 x 26) beside an exercise
// window (566 x 441, centred 120 px above the middle) and beside the converter
// (1123 x 471, its edits of the sequences in its top 305 px), on the screens
// students have.
enum class TArranjo { Direita, Esquerda, Abaixo, Sobre };

struct TCasoLadoALado {
   const char* nome;
   QRect area;
   QRect principal;
   std::vector<QRect> protegidos;  // relative to the window's corner
   TArranjo arranjo;
   bool principalFica;  // the window keeps its place
   double fatorMinimo;  // the companion's share of its full size, at least
};

TEST(WindowPlacement, ACompanionBesideItsWindowOnEveryScreen) {
   const QSize cheio(720, 480);
   const QSize moldura(2, 26);
   const std::vector<QRect> edits = {QRect(50, 200, 500, 90), QRect(50, 370, 500, 70)};
   const std::vector<QRect> sequencias = {QRect(40, 210, 510, 20), QRect(600, 210, 510, 20),
                                          QRect(955, 420, 160, 38)};
   const std::vector<TCasoLadoALado> casos = {
       // 45 px short on the right: the window moves left by that much only.
       {"exercise, 1920", QRect(0, 0, 1920, 1080), QRect(677, 199, 566, 441), edits,
        TArranjo::Direita, false, 1.0},
       {"exercise at the left, 1920", QRect(0, 0, 1920, 1080), QRect(200, 100, 566, 441), edits,
        TArranjo::Direita, true, 1.0},
       {"exercise moved by the student, 1920", QRect(0, 0, 1920, 1080), QRect(1300, 100, 566, 441),
        edits, TArranjo::Esquerda, true, 1.0},
       // 566 + 722 is more than 1280: the window to the left edge, the diagram smaller.
       {"exercise, 1280", QRect(0, 0, 1280, 800), QRect(357, 59, 566, 441), edits,
        TArranjo::Direita, false, 0.97},
       {"exercise, 1366", QRect(0, 0, 1366, 768), QRect(400, 43, 566, 441), edits,
        TArranjo::Direita, false, 1.0},
       {"exercise under a top panel, 1280", QRect(0, 27, 1280, 773), QRect(357, 86, 566, 441),
        edits, TArranjo::Direita, false, 0.97},
       {"converter, 1920", QRect(0, 0, 1920, 1080), QRect(148, 214, 1123, 471), sequencias,
        TArranjo::Direita, false, 0.9},
       {"converter, 1280", QRect(0, 0, 1280, 800), QRect(0, 74, 1123, 471), sequencias,
        TArranjo::Abaixo, false, 0.6},
       {"converter, 1366", QRect(0, 0, 1366, 768), QRect(0, 69, 1123, 471), sequencias,
        TArranjo::Sobre, false, 0.6},
   };
   for (const auto& c : casos) {
      SCOPED_TRACE(c.nome);
      const TLugarAoLado l =
          TPosicaoJanela::LadoALado(c.area, c.principal, cheio, moldura, c.protegidos);
      const QRect principal(l.principal, c.principal.size());
      EXPECT_TRUE(c.area.contains(principal));
      EXPECT_TRUE(c.area.contains(l.companheira));
      EXPECT_GE(l.fator, c.fatorMinimo);
      EXPECT_LE(l.fator, 1.0);
      EXPECT_EQ(l.companheira.size(), QSize(static_cast<int>(cheio.width() * l.fator),
                                            static_cast<int>(cheio.height() * l.fator)) +
                                          moldura);
      EXPECT_EQ(principal.topLeft() == c.principal.topLeft(), c.principalFica);
      for (const QRect& r : c.protegidos)
         EXPECT_FALSE(l.companheira.intersects(r.translated(principal.topLeft())));
      if (c.nome == std::string("exercise, 1920")) {
         EXPECT_EQ(principal.left(), 1920 - 722 - 566);
      }
      switch (c.arranjo) {
         case TArranjo::Direita:
            EXPECT_EQ(l.companheira.left(), principal.left() + principal.width());
            EXPECT_EQ(l.companheira.top(), principal.top());
            break;
         case TArranjo::Esquerda:
            EXPECT_EQ(l.companheira.left() + l.companheira.width(), principal.left());
            break;
         case TArranjo::Abaixo:
            EXPECT_EQ(l.companheira.top(), principal.top() + principal.height());
            break;
         case TArranjo::Sobre:
            EXPECT_TRUE(l.companheira.intersects(principal));
            EXPECT_EQ(principal.top(), c.area.top());
            break;
      }
      if (c.arranjo != TArranjo::Sobre) {
         EXPECT_FALSE(l.companheira.intersects(principal));
      }
   }
}

// A screen smaller than the smallest legible companion still holds it whole,
// at what fits.
TEST(WindowPlacement, ACompanionOnATinyScreenStaysInside) {
   const QRect area(0, 0, 400, 300);
   const TLugarAoLado l =
       TPosicaoJanela::LadoALado(area, QRect(0, 0, 380, 280), QSize(720, 480), QSize(2, 26), {});
   EXPECT_TRUE(area.contains(l.companheira));
   EXPECT_LT(l.fator, TPosicaoJanela::FatorMinimo);
   EXPECT_GT(l.fator, 0.0);
}

// A style whose title bar and borders are as tall as asked: the frame that
// a window not yet mapped is given.
class TEstiloMoldura : public QProxyStyle {
public:
   TEstiloMoldura(int titulo, int borda) : titulo_(titulo), borda_(borda) {}
   int pixelMetric(PixelMetric metrica, const QStyleOption* opcao,
                   const QWidget* widget) const override {
      if (metrica == PM_TitleBarHeight)
         return titulo_;
      if (metrica == PM_MdiSubWindowFrameWidth)
         return borda_;
      return QProxyStyle::pixelMetric(metrica, opcao, widget);
   }

private:
   int titulo_;
   int borda_;
};

// Whether a window fits: its inner height with its frame inside the area's
// height, the frame never counted as less than the title allowance, which
// a window manager at 150 % may draw taller than the style tells; a frame
// taller than that counts whole. One pixel more does not fit.
TEST(WindowPlacement, AWindowFitsWithItsFrameAndNoLessThanTheTitleAllowance) {
   const QRect area(0, 32, 1280, 688);
   TTroca tela(TPosicaoJanela::DefineAreaTeste, std::optional<QRect>(area));
   struct TCaso {
      const char* nome;
      int titulo;  // the style's title bar; -1 for a window shown on the platform's frame
      int borda;
      int moldura;  // the frame's height reserved
   };
   const TCaso casos[] = {
       {"a thin style frame", 20, 2, TPosicaoJanela::MolduraMinima},
       {"a frame as tall as the allowance", 28, 4, TPosicaoJanela::MolduraMinima},
       {"a tall style frame", 50, 4, 58},
       {"shown, on the platform's thin frame", -1, 0, TPosicaoJanela::MolduraMinima},
   };
   for (const TCaso& c : casos) {
      SCOPED_TRACE(c.nome);
      TEstiloMoldura estilo(std::max(c.titulo, 0), c.borda);
      QWidget janela;
      if (c.titulo >= 0)
         janela.setStyle(&estilo);
      janela.resize(400, 300);
      if (c.titulo < 0) {
         janela.show();
         ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
         ASSERT_LT(janela.frameGeometry().height() - janela.height(),
                   TPosicaoJanela::MolduraMinima);
      }
      EXPECT_EQ(TPosicaoJanela::AlturaMoldura(&janela), c.moldura);
      EXPECT_EQ(TPosicaoJanela::AlturaLivre(&janela), area.height() - c.moldura);
      EXPECT_TRUE(TPosicaoJanela::CabeNaAltura(&janela, area.height() - c.moldura));
      EXPECT_FALSE(TPosicaoJanela::CabeNaAltura(&janela, area.height() - c.moldura + 1));
   }
   // No window: the allowance alone, on the area.
   EXPECT_EQ(TPosicaoJanela::AlturaLivre(nullptr), area.height() - TPosicaoJanela::MolduraMinima);
}

// A dialog owned by a window opens centred on the top of its owner chain, its
// whole frame kept inside the area when the owner sits near an edge; one
// without an owner opens centred on the area. A wish larger than the area
// shrinks to what fits with the frame.
TEST(WindowPlacement, CentredOnTheMainWindowAndNoLargerThanTheArea) {
   const QRect area(0, 32, 1280, 688);
   TTroca tela(TPosicaoJanela::DefineAreaTeste, std::optional<QRect>(area));
   QWidget principal;
   principal.resize(400, 300);
   QWidget filha(&principal);
   QWidget dialogo(&filha, Qt::Dialog);
   dialogo.resize(300, 200);
   const QSize externo = TPosicaoJanela::TamanhoExterno(&dialogo);
   const QSize moldura = externo - dialogo.size();

   // Centred on the main window's frame, to a pixel.
   principal.move(400, 200);
   TPosicaoJanela::CentraNaPrincipal(&dialogo);
   const QPoint centro = dialogo.pos() + QPoint(externo.width() / 2, externo.height() / 2);
   EXPECT_LE((centro - principal.frameGeometry().center()).manhattanLength(), 2);

   struct TCaso {
      QPoint principal;
      QPoint esperado;  // the dialog's outer corner
   };
   const TCaso casos[] = {
       // At the right and bottom edges: the dialog is pushed back inside.
       {{1100, 600},
        QPoint(area.right() + 1 - externo.width(), area.bottom() + 1 - externo.height())},
       // Above the area's top (under a panel): kept below it.
       {{-200, -150}, QPoint(0, area.top())},
   };
   for (const TCaso& c : casos) {
      principal.move(c.principal);
      TPosicaoJanela::CentraNaPrincipal(&dialogo);
      EXPECT_EQ(dialogo.pos(), c.esperado) << c.principal.x() << "," << c.principal.y();
   }

   QWidget solta(nullptr, Qt::Dialog);
   solta.resize(300, 200);
   TPosicaoJanela::CentraNaPrincipal(&solta);
   EXPECT_EQ(solta.pos(),
             TPosicaoJanela::Centrada(area, TPosicaoJanela::TamanhoExterno(&solta), 0, 0));

   EXPECT_EQ(TPosicaoJanela::TamanhoQueCabe(&dialogo, QSize(900, 460)), QSize(900, 460));
   EXPECT_EQ(TPosicaoJanela::TamanhoQueCabe(&dialogo, QSize(2000, 900)), area.size() - moldura);
}

}  // namespace
