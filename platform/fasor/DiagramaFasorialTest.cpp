// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFont>
#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "TDiagramaFasorial.h"
#include "VerificaRotulos.h"

namespace {
using Complexo = std::complex<double>;

// Converts degrees to radians for std::polar; for example, Polar(100, 90) gives about (0, 100).
Complexo Polar(double modulo, double graus) {
   return std::polar(modulo, graus * std::numbers::pi / 180.0);
}

// Leaving escala at 0 asks the diagram to scale by the set's largest magnitude, as the tests below
// rely on.
ConjuntoFasores Conjunto(int grupo, Complexo a, Complexo b, Complexo c, double escala = 0.0,
                         const std::string& unidade = "V") {
   ConjuntoFasores s;
   s.grupo = grupo;
   s.titulo = "Tensões de fase";
   s.unidade = unidade;
   s.fasor[0] = a;
   s.fasor[1] = b;
   s.fasor[2] = c;
   s.escala = escala;
   return s;
}

// Returns the arrow for phase index fase; composicao set to true selects the dashed difference
// arrow instead. Returns null when the panel drew no such arrow, which is how the tests detect a
// skipped phasor.
const SetaFasorial* Seta(const PainelFasorial& p, int fase, bool composicao = false) {
   for (const SetaFasorial& s : p.setas) {
      if (s.fase == fase && s.composicao == composicao)
         return &s;
   }
   return nullptr;
}

// Fails if either coordinate is NaN or infinite.
bool Finito(const QPointF& p) {
   return std::isfinite(p.x()) && std::isfinite(p.y());
}

// A shared 400 by 300 area for the tests that build a single panel.
const QRectF Area(0, 0, 400, 300);

// Phasor angles run counter-clockwise from the right, but screen y grows downwards, so each
// expected tip negates the sine. For example, -150° has cos = -√0.75 and sin = -0.5, so dy is
// +0.5, below the centre.
TEST(DiagramaFasorialTest, TipsPointWhereTheAnglesSay) {
   struct Caso {
      double graus;
      double dx, dy;  // on the scale circle, in radii; y grows downwards on screen
   };
   const Caso casos[] = {
       {0.0, 1.0, 0.0},
       {90.0, 0.0, -1.0},
       {180.0, -1.0, 0.0},
       {-90.0, 0.0, 1.0},
       {45.0, std::sqrt(0.5), -std::sqrt(0.5)},
       {-150.0, -std::sqrt(0.75), 0.5},
   };
   for (const Caso& caso : casos) {
      SCOPED_TRACE(caso.graus);
      // The first phasor at full scale, the others smaller.
      const PainelFasorial p = TDiagramaFasorial::MontaPainel(
          Conjunto(0, Polar(100, caso.graus), Polar(10, 0), Polar(10, 90)), Area);
      // The first phasor, at 100, is the largest, so with escala 0 it sets the scale and its tip
      // lands exactly on the circle of radius raioEscala.
      ASSERT_GT(p.raioEscala, 0.0);
      const SetaFasorial* s = Seta(p, 0);
      ASSERT_NE(s, nullptr);
      // Every phase arrow starts at the panel centre.
      EXPECT_NEAR(s->origem.x(), p.centro.x(), 1e-9);
      EXPECT_NEAR(s->origem.y(), p.centro.y(), 1e-9);
      EXPECT_NEAR(s->ponta.x(), p.centro.x() + caso.dx * p.raioEscala, 1e-6);
      EXPECT_NEAR(s->ponta.y(), p.centro.y() + caso.dy * p.raioEscala, 1e-6);
   }
}

// With escala zero, the scale is the largest magnitude, 200, and each tip sits at its magnitude
// over 200 of the circle's radius: 50 gives 0.25, 200 gives 1.0 and 100 gives 0.5.
TEST(DiagramaFasorialTest, ZeroScaleTakesTheLargestMagnitudeOfTheSet) {
   const ConjuntoFasores c = Conjunto(0, Polar(50, 0), Polar(200, -120), Polar(100, 120), 0.0);
   EXPECT_DOUBLE_EQ(TDiagramaFasorial::EscalaConjunto(c), 200.0);
   const PainelFasorial p = TDiagramaFasorial::MontaPainel(c, Area);
   EXPECT_DOUBLE_EQ(p.escala, 200.0);
   const double raios[3] = {0.25, 1.0, 0.5};
   for (int i = 0; i < 3; ++i) {
      const SetaFasorial* s = Seta(p, i);
      ASSERT_NE(s, nullptr);
      const QPointF v = s->ponta - p.centro;
      EXPECT_NEAR(std::hypot(v.x(), v.y()), raios[i] * p.raioEscala, 1e-6) << i;
   }
}

TEST(DiagramaFasorialTest, PositiveScaleFixesTheCircle) {
   // A given scale of 380 fixes the circle, so three phasors of 190 each reach exactly half its
   // radius.
   const ConjuntoFasores c = Conjunto(1, Polar(190, 30), Polar(190, -90), Polar(190, 150), 380.0);
   const PainelFasorial p = TDiagramaFasorial::MontaPainel(c, Area);
   EXPECT_DOUBLE_EQ(p.escala, 380.0);
   // The scale text pairs the formatted scale with the set's unit.
   EXPECT_EQ(p.textoEscala, QStringLiteral("Escala: 380.0 V"));
   for (int i = 0; i < 3; ++i) {
      const SetaFasorial* s = Seta(p, i);
      ASSERT_NE(s, nullptr);
      const QPointF v = s->ponta - p.centro;
      EXPECT_NEAR(std::hypot(v.x(), v.y()), 0.5 * p.raioEscala, 1e-6) << i;
   }
   // Two sets with the same scale share it, whatever their magnitudes.
   const PainelFasorial q = TDiagramaFasorial::MontaPainel(
       Conjunto(1, Polar(380, 0), Polar(1, 0), Polar(1, 0), 380.0), Area);
   // Both sets carry escala 380, so both circles get the same radius, even though q's largest
   // phasor is 380 and p's largest is only 190.
   EXPECT_NEAR(q.raioEscala, p.raioEscala, 1e-9);
}

// A phasor larger than the scale shrinks the drawing: the largest phasor, 2.0, is drawn where a
// full-scale 1.0 phasor would reach in cabe, and the circle, still labelled 1.0, falls to half
// that radius.
TEST(DiagramaFasorialTest, ASetLargerThanItsScaleStillFitsAndKeepsItsCircleTrue) {
   const PainelFasorial cabe = TDiagramaFasorial::MontaPainel(
       Conjunto(0, Polar(1.0, 0), Polar(1.0, -120), Polar(1.0, 120), 1.0), Area);
   const PainelFasorial maior = TDiagramaFasorial::MontaPainel(
       Conjunto(0, Polar(2.0, 0), Polar(1.0, -120), Polar(1.0, 120), 1.0), Area);
   const SetaFasorial* a = Seta(maior, 0);
   ASSERT_NE(a, nullptr);
   // The largest reaches where a full-scale phasor would, the circle still marks 1.0.
   EXPECT_NEAR(a->ponta.x() - maior.centro.x(), cabe.raioEscala, 1e-6);
   EXPECT_NEAR(maior.raioEscala, cabe.raioEscala / 2.0, 1e-6);
   EXPECT_DOUBLE_EQ(maior.escala, 1.0);
}

// Each case puts an unusable first phasor next to two good ones: an exact zero, a value below
// rounding noise, NaN, infinity, or finite parts whose magnitude, about 2.1e308, overflows past
// the largest double.
TEST(DiagramaFasorialTest, ZeroAndInvalidPhasorsDrawNothing) {
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const double inf = std::numeric_limits<double>::infinity();
   struct Caso {
      const char* nome;
      Complexo invalido;
   };
   const Caso casos[] = {
       {"zero", Complexo(0, 0)},
       {"rounding noise", Complexo(1e-13, -1e-14)},
       {"nan", Complexo(nan, 1)},
       {"inf", Complexo(1, -inf)},
       {"overflowing magnitude", Complexo(1.5e308, 1.5e308)},
   };
   for (const Caso& caso : casos) {
      SCOPED_TRACE(caso.nome);
      const PainelFasorial p = TDiagramaFasorial::MontaPainel(
          Conjunto(2, caso.invalido, Polar(100, 0), Polar(50, 90)), Area);
      // The unusable phasor gets no arrow, while the 100 V phasor is still drawn.
      EXPECT_EQ(Seta(p, 0), nullptr);
      ASSERT_NE(Seta(p, 1), nullptr);
      // The invalid one does not set the scale.
      EXPECT_DOUBLE_EQ(p.escala, 100.0);
      // The 100 V phasor lies at 0°, so its tip sits one full radius to the right of the centre.
      EXPECT_NEAR(Seta(p, 1)->ponta.x() - p.centro.x(), p.raioEscala, 1e-6);
      for (const SetaFasorial& s : p.setas) {
         // No coordinate may be NaN or infinite, and no label may print nan or inf, whichever
         // phasor was skipped.
         EXPECT_TRUE(Finito(s.origem) && Finito(s.ponta) && Finito(s.ancora));
         EXPECT_FALSE(s.rotulo.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
         EXPECT_FALSE(s.rotulo.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
      }
   }
}

// Sets with only zeros, with only NaN and infinite values plus a NaN scale, or with zeros and a
// negative scale must all give no arrows, a zero scale and empty scale text. Their geometry must
// still be finite, so that painting code needs no special case.
TEST(DiagramaFasorialTest, NothingDrawableGivesAnEmptyFiniteDiagram) {
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const double inf = std::numeric_limits<double>::infinity();
   const ConjuntoFasores casos[] = {
       Conjunto(0, 0.0, 0.0, 0.0, 0.0),
       Conjunto(0, Complexo(nan, nan), Complexo(inf, 0), 0.0, nan),
       Conjunto(0, 0.0, 0.0, 0.0, -5.0),
   };
   for (const ConjuntoFasores& c : casos) {
      const PainelFasorial p = TDiagramaFasorial::MontaPainel(c, Area);
      EXPECT_TRUE(p.setas.empty());
      EXPECT_DOUBLE_EQ(p.escala, 0.0);
      EXPECT_TRUE(p.textoEscala.isEmpty());
      EXPECT_TRUE(std::isfinite(p.raioEscala) && std::isfinite(p.raioEixos) && Finito(p.centro));
   }
}

// A negative, NaN or infinite escala is ignored, and the scale falls back to the largest magnitude
// present, 20.
TEST(DiagramaFasorialTest, InvalidOrNegativeScalesFallBackToTheLargestMagnitude) {
   const double casos[] = {-380.0, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()};
   for (double escala : casos) {
      EXPECT_DOUBLE_EQ(TDiagramaFasorial::EscalaConjunto(
                           Conjunto(0, Polar(10, 0), Polar(20, 0), Polar(5, 0), escala)),
                       20.0)
          << escala;
   }
}

TEST(DiagramaFasorialTest, LabelsNameThePhaseOrSequenceAndTheMagnitude) {
   const PainelFasorial p = TDiagramaFasorial::MontaPainel(
       Conjunto(0, Polar(127, 0), Polar(127, -120), Polar(127, 120)), Area);
   ASSERT_EQ(p.setas.size(), 3u);
   // Group 0 names the phases A, B and C, and 127 is printed as 127.0 followed by the unit.
   EXPECT_EQ(p.setas[0].rotulo, QStringLiteral("A: 127.0 V"));
   EXPECT_EQ(p.setas[1].rotulo, QStringLiteral("B: 127.0 V"));
   EXPECT_EQ(p.setas[2].rotulo, QStringLiteral("C: 127.0 V"));
   EXPECT_EQ(p.titulo, QStringLiteral("Tensões de fase"));

   struct Caso {
      int grupo;
      const char* nomes[3];
   };
   // The expected names are A/B/C for groups 0, 11, 20 and 23, AB/BC/CA for groups 1, 10 and 24,
   // 0/1/2 for groups 2, 6, 12, 16 and 21, and 0/alfa/beta for group 22.
   const Caso casos[] = {
       {0, {"A", "B", "C"}},        {10, {"AB", "BC", "CA"}}, {11, {"A", "B", "C"}},
       {23, {"A", "B", "C"}},       {1, {"AB", "BC", "CA"}},  {24, {"AB", "BC", "CA"}},
       {2, {"0", "1", "2"}},        {6, {"0", "1", "2"}},     {12, {"0", "1", "2"}},
       {16, {"0", "1", "2"}},       {21, {"0", "1", "2"}},    {20, {"A", "B", "C"}},
       {22, {"0", "alfa", "beta"}},
   };
   for (const Caso& caso : casos) {
      for (int i = 0; i < 3; ++i) {
         EXPECT_EQ(TDiagramaFasorial::RotuloFase(caso.grupo, i), QString::fromLatin1(caso.nomes[i]))
             << caso.grupo << " " << i;
      }
   }
   // An index outside 0..2 gives an empty name rather than failing.
   EXPECT_TRUE(TDiagramaFasorial::RotuloFase(0, 3).isEmpty());
   EXPECT_TRUE(TDiagramaFasorial::RotuloFase(0, -1).isEmpty());
}

// The cases show about four significant digits: 219.393 becomes 219.4, 1.0 becomes 1.000 and
// 0.05234 is kept whole, while 13800 keeps one decimal. A value of 2.5e9 switches to exponent
// form, and an empty unit drops the trailing space.
TEST(DiagramaFasorialTest, MagnitudesShowAboutFourSignificantDigits) {
   struct Caso {
      double modulo;
      const char* unidade;
      const char* texto;
   };
   const Caso casos[] = {
       {127.0, "V", "127.0 V"},       {219.393, "V", "219.4 V"},   {1.0, "pu", "1.000 pu"},
       {0.05234, "kA", "0.05234 kA"}, {13800.0, "V", "13800.0 V"}, {2.5, "", "2.500"},
       {0.0, "A", "0.000 A"},         {2.5e9, "V", "2.500e+09 V"},
   };
   for (const Caso& caso : casos) {
      EXPECT_EQ(TDiagramaFasorial::FormataModulo(caso.modulo, caso.unidade),
                QString::fromUtf8(caso.texto));
   }
   // A NaN magnitude formats as empty text, never as nan.
   EXPECT_TRUE(
       TDiagramaFasorial::FormataModulo(std::numeric_limits<double>::quiet_NaN(), "V").isEmpty());
}

// For group 23, 100 V phases give |VAN − VBN| = √3·100 ≈ 173.2, which is exactly the scale passed
// in. The dashed AB arrow must therefore run from B's tip to A's tip and be as long as the
// circle's radius.
TEST(DiagramaFasorialTest, CompositionSetsJoinTheTipsWithTheLineQuantities) {
   // Line voltages from phase voltages: VAB = VAN - VBN runs from the tip of VBN to the tip of VAN.
   const double vf = 100.0;
   const PainelFasorial p = TDiagramaFasorial::MontaPainel(
       Conjunto(23, Polar(vf, 0), Polar(vf, -120), Polar(vf, 120), std::sqrt(3.0) * vf), Area);
   const SetaFasorial* a = Seta(p, 0);
   const SetaFasorial* b = Seta(p, 1);
   const SetaFasorial* ab = Seta(p, 0, true);
   ASSERT_TRUE(a && b && ab);
   EXPECT_NEAR(ab->origem.x(), b->ponta.x(), 1e-9);
   EXPECT_NEAR(ab->origem.y(), b->ponta.y(), 1e-9);
   EXPECT_NEAR(ab->ponta.x(), a->ponta.x(), 1e-9);
   EXPECT_NEAR(ab->ponta.y(), a->ponta.y(), 1e-9);
   EXPECT_EQ(ab->rotulo, QStringLiteral("AB: 173.2 V"));
   // Its length is the line magnitude, that is the scale circle's radius here.
   const QPointF v = ab->ponta - ab->origem;
   EXPECT_NEAR(std::hypot(v.x(), v.y()), p.raioEscala, 1e-6);

   // Line currents from delta phase currents: IA = IAB - ICA, from the tip of ICA to the tip of
   // IAB.
   const PainelFasorial q = TDiagramaFasorial::MontaPainel(
       Conjunto(24, Polar(10, 30), Polar(10, -90), Polar(10, 150), 0.0, "A"), Area);
   // For group 24, IA = IAB − ICA with 10 A phasors at 30° and 150° works out to (8.66 + 8.66, 5 −
   // 5), that is 17.32 A at 0°. The arrow runs from ICA's tip to IAB's tip.
   const SetaFasorial* iab = Seta(q, 0);
   const SetaFasorial* ica = Seta(q, 2);
   const SetaFasorial* ia = Seta(q, 0, true);
   ASSERT_TRUE(iab && ica && ia);
   EXPECT_NEAR(ia->origem.x(), ica->ponta.x(), 1e-9);
   EXPECT_NEAR(ia->origem.y(), ica->ponta.y(), 1e-9);
   EXPECT_NEAR(ia->ponta.x(), iab->ponta.x(), 1e-9);
   EXPECT_NEAR(ia->ponta.y(), iab->ponta.y(), 1e-9);
   EXPECT_EQ(ia->rotulo, QStringLiteral("A: 17.32 A"));
   // Group 24 draws three phase arrows and three dashed differences.
   EXPECT_EQ(q.setas.size(), 6u);

   // Other groups draw no differences.
   const PainelFasorial r = TDiagramaFasorial::MontaPainel(
       Conjunto(0, Polar(vf, 0), Polar(vf, -120), Polar(vf, 120)), Area);
   // Group 0 has no composition, so it draws only its three phase arrows.
   EXPECT_EQ(r.setas.size(), 3u);
}

// For 1 to 7 panels, Grade must return exactly n cells, each with positive width and inside the
// area (with 1e-9 of slack for rounding). An overlap below 1e-6 in area between any two cells
// allows shared edges but no real overlap.
TEST(DiagramaFasorialTest, GridCellsCoverTheAreaWithoutOverlap) {
   const QRectF area(10, 20, 600, 400);
   for (int n = 1; n <= 7; ++n) {
      SCOPED_TRACE(n);
      const std::vector<QRectF> celulas = TDiagramaFasorial::Grade(area, n);
      ASSERT_EQ(static_cast<int>(celulas.size()), n);
      for (int i = 0; i < n; ++i) {
         const QRectF& c = celulas[static_cast<size_t>(i)];
         EXPECT_TRUE(area.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(c));
         EXPECT_GT(c.width(), 0.0);
         for (int j = 0; j < i; ++j) {
            const QRectF comum = c.intersected(celulas[static_cast<size_t>(j)]);
            EXPECT_LT(comum.width() * comum.height(), 1e-6) << i << " " << j;
         }
      }
   }
   // A zero or negative count yields no cells rather than failing.
   EXPECT_TRUE(TDiagramaFasorial::Grade(area, 0).empty());
   EXPECT_TRUE(TDiagramaFasorial::Grade(area, -3).empty());
}

// In a three-panel layout, each panel's axes circle must fit between its title strip above and its
// scale strip below and between its sides. Every arrow tip must also stay inside the panel.
TEST(DiagramaFasorialTest, EachPanelKeepsItsDrawingInside) {
   TDiagramaFasorial d;
   std::vector<ConjuntoFasores> conjuntos;
   for (int g : {0, 1, 23})
      conjuntos.push_back(Conjunto(g, Polar(300, 10), Polar(300, -110), Polar(300, 130)));
   d.Monta(conjuntos, QRectF(0, 0, 600, 400));
   ASSERT_EQ(d.Paineis().size(), 3u);
   for (const PainelFasorial& p : d.Paineis()) {
      EXPECT_TRUE(p.area.contains(p.centro));
      EXPECT_LE(p.centro.x() + p.raioEixos, p.area.right());
      EXPECT_GE(p.centro.x() - p.raioEixos, p.area.left());
      EXPECT_LE(p.centro.y() + p.raioEixos, p.areaEscala.top() + 1e-9);
      EXPECT_GE(p.centro.y() - p.raioEixos, p.areaTitulo.bottom() - 1e-9);
      for (const SetaFasorial& s : p.setas)
         EXPECT_TRUE(p.area.contains(s.ponta));
   }
}

// With the side-by-side option on, phase sets (groups 0 and 1) take the left half of the 600-wide
// area and sequence sets (groups 2 and 6) take the right half. Panels are paired row by row, so
// the n-th phase set shares its top edge with the n-th sequence set.
TEST(DiagramaFasorialTest, SequenceSetsGoBesideThePhaseSetsWhenAsked) {
   std::vector<ConjuntoFasores> conjuntos;
   for (int g : {0, 1, 2, 6})
      conjuntos.push_back(Conjunto(g, Polar(1, 0), Polar(1, -120), Polar(1, 120)));
   const QRectF area(0, 0, 600, 400);

   TDiagramaFasorial lado(true);
   lado.Monta(conjuntos, area);
   const auto& p = lado.Paineis();
   ASSERT_EQ(p.size(), 4u);
   EXPECT_LT(p[0].area.center().x(), 300.0);
   EXPECT_LT(p[1].area.center().x(), 300.0);
   EXPECT_GT(p[2].area.center().x(), 300.0);
   EXPECT_GT(p[3].area.center().x(), 300.0);
   // The n-th phase set beside the n-th sequence set.
   EXPECT_DOUBLE_EQ(p[0].area.top(), p[2].area.top());
   EXPECT_DOUBLE_EQ(p[1].area.top(), p[3].area.top());
   EXPECT_LT(p[0].area.top(), p[1].area.top());
   // Group 2 calls its second phasor 1, so that arrow's label begins with "1:".
   EXPECT_EQ(p[2].setas[1].rotulo.left(2), QStringLiteral("1:"));

   // Sets given in another order still land in their column.
   std::vector<ConjuntoFasores> trocados = {conjuntos[2], conjuntos[0], conjuntos[3]};
   // Panels keep the order the sets were given in, but each set's group still decides its column:
   // 2 goes right, 0 goes left and 6 goes right.
   lado.Monta(trocados, area);
   ASSERT_EQ(lado.Paineis().size(), 3u);
   EXPECT_GT(lado.Paineis()[0].area.center().x(), 300.0);
   EXPECT_LT(lado.Paineis()[1].area.center().x(), 300.0);
   EXPECT_GT(lado.Paineis()[2].area.center().x(), 300.0);

   // Only phase sets: the ordinary grid.
   std::vector<ConjuntoFasores> soFase = {conjuntos[0], conjuntos[1]};
   // Without any sequence set, the layout is exactly Grade's, cell for cell.
   lado.Monta(soFase, area);
   const std::vector<QRectF> grade = TDiagramaFasorial::Grade(area, 2);
   ASSERT_EQ(lado.Paineis().size(), 2u);
   EXPECT_EQ(lado.Paineis()[0].area, grade[0]);
   EXPECT_EQ(lado.Paineis()[1].area, grade[1]);
}

// A zero-sized area, a 5 by 3 area and a one-pixel-high area must each still give a finite,
// non-negative radius and finite arrow points.
TEST(DiagramaFasorialTest, ADegenerateAreaStaysFinite) {
   const QRectF areas[] = {QRectF(0, 0, 0, 0), QRectF(0, 0, 5, 3), QRectF(0, 0, 1000, 1)};
   for (const QRectF& area : areas) {
      TDiagramaFasorial d;
      d.Monta({Conjunto(23, Polar(1, 0), Polar(1, -120), Polar(1, 120))}, area);
      ASSERT_EQ(d.Paineis().size(), 1u);
      const PainelFasorial& p = d.Paineis()[0];
      EXPECT_TRUE(std::isfinite(p.raioEscala) && p.raioEscala >= 0.0);
      for (const SetaFasorial& s : p.setas)
         EXPECT_TRUE(Finito(s.ponta) && Finito(s.origem));
   }
}
}  // namespace

// Every label box must stay clear of a 10 by 10 square centred on each arrow tip, including its
// own tip. It must also stay clear of every other label box; each pair of labels is compared once,
// through j < i.
TEST(DiagramaFasorialTest, LabelsSitNeitherOnArrowheadsNorOnOneAnother) {
   // Phasors close together and a composition whose differences end on the
   // tips: the cases where labels used to pile up.
   const ConjuntoFasores casos[] = {
       Conjunto(0, Polar(100, 10), Polar(95, 20), Polar(90, 30)),
       Conjunto(24, Polar(10, 30), Polar(10, -90), Polar(10, 150), 0.0, "A"),
       Conjunto(23, Polar(127, 0), Polar(127, -120), Polar(127, 120)),
       Conjunto(11, Polar(50, 0), Polar(5, 2), Polar(50, 180)),
   };
   for (const ConjuntoFasores& c : casos) {
      const PainelFasorial p = TDiagramaFasorial::MontaPainel(c, Area);
      for (size_t i = 0; i < p.setas.size(); ++i) {
         const QRectF caixa = TDiagramaFasorial::CaixaRotulo(p.setas[i]);
         for (size_t j = 0; j < p.setas.size(); ++j) {
            const QRectF ponta(p.setas[j].ponta - QPointF(5, 5), QSizeF(10, 10));
            EXPECT_FALSE(caixa.intersects(ponta)) << c.grupo << " label " << i << " tip " << j;
            if (j < i) {
               EXPECT_FALSE(caixa.intersects(TDiagramaFasorial::CaixaRotulo(p.setas[j])))
                   << c.grupo << " labels " << j << " " << i;
            }
         }
      }
   }
}

namespace {
// Sets the exercise windows drew whose labels once ran into one another, into
// arrowheads, dashed lines or the scale text, and the sizes the panels get at
// full size and at the smallest the window is drawn.
TEST(DiagramaFasorialTest, LabelsCollideWithNothingInTheSetsTheWindowsDraw) {
   // Each case spells out one set as a window would pass it: its group, its three phasors, its
   // scale and its unit.
   struct Caso {
      const char* nome;
      int grupo;
      Complexo fasor[3];
      double escala;
      const char* unidade;
   };
   const Caso casos[] = {
       // Two phasors on top of each other: a single-phase load behind a transformer.
       {"coinciding currents",
        11,
        {Polar(11.16637, -140.61), Polar(11.16637, -140.61), Polar(22.33275, 39.39)},
        22.33275,
        "kA"},
       {"coinciding voltages",
        0,
        {Polar(0.971, 0.0), Polar(0.4855, -180.0), Polar(0.4855, 180.0)},
        1.0,
        "pu"},
       // Line voltages composed from phase voltages, dashed lines ending on the tips.
       {"composition, BC downwards",
        23,
        {Polar(118.745, 111.09), Polar(118.745, -128.91), Polar(118.745, -8.91)},
        205.673,
        "V"},
       {"composition, AB to the right",
        23,
        {Polar(196.333, 8.65), Polar(196.333, 128.65), Polar(196.333, -111.35)},
        340.059,
        "V"},
       {"composition of currents",
        24,
        {Polar(11.874, 51.09), Polar(11.874, 171.09), Polar(11.874, -68.91)},
        20.567,
        "A"},
       {"composition of currents, A upwards",
        24,
        {Polar(63.483, 142.43), Polar(63.483, -97.57), Polar(63.483, 22.43)},
        109.956,
        "A"},
       // A line voltage at full scale straight down, onto the scale text.
       {"line voltage onto the scale",
        1,
        {Polar(8119.2, 30.0), Polar(8119.2, -90.0), Polar(8119.2, 150.0)},
        8119.2,
        "V"},
       // Sequence components of very different sizes, nearly in line.
       {"small beside large",
        2,
        {Polar(257.6977, -16.5118), Polar(121.3045, -22.2527), Polar(2056.4196, 24.1839)},
        0.0,
        "V"},
       {"small on a large one's tip",
        2,
        {Polar(982.1158, 17.0059), Polar(4687.6674, 6.8183), Polar(603.4193, -162.9379)},
        0.0,
        "V"},
       {"zero and two in line",
        6,
        {0.0, Polar(472.9676, -148.2835), Polar(2771.3904, -167.4339)},
        0.0,
        "V"},
       // The converter's origin and destination.
       {"converter, phases", 20, {Polar(13800, 0), Polar(13800, -120), Polar(13800, 120)}, 0.0, ""},
       {"converter, sequences", 21, {Polar(1e-12, 0), Polar(13800, 0), Polar(4600, 175)}, 0.0, ""},
   };
   // Setting a 12-pixel font makes label widths come from font metrics; the diagram built without
   // DefineFonte uses estimated widths instead, and both are checked.
   QFont fonte;
   fonte.setPixelSize(12);
   for (const Caso& caso : casos) {
      ConjuntoFasores c;
      c.grupo = caso.grupo;
      c.titulo = caso.nome;
      c.unidade = caso.unidade;
      // The case's title becomes the panel title, so the title strip takes the length of the
      // case's name.
      std::copy(caso.fasor, caso.fasor + 3, c.fasor);
      c.escala = caso.escala;
      // Each set is checked at three panel sizes, from 360 by 240 down to 216 by 144, and the
      // trace name records the case, the size and the width mode.
      for (const QSizeF painel : {QSizeF(360, 240), QSizeF(240, 240), QSizeF(216, 144)}) {
         const std::string nome = std::string(caso.nome) + " in " +
                                  std::to_string(static_cast<int>(painel.width())) + "x" +
                                  std::to_string(static_cast<int>(painel.height()));
         TDiagramaFasorial estimado;
         estimado.Monta({c}, QRectF(QPointF(0, 0), painel));
         apoio::VerificaRotulos(estimado, nome + ", estimated widths");
         TDiagramaFasorial medido;
         medido.DefineFonte(fonte);
         medido.Monta({c}, QRectF(QPointF(0, 0), painel));
         apoio::VerificaRotulos(medido, nome + ", font widths");
      }
   }
}

// Where nothing can be free, every label still lies inside its panel.
TEST(DiagramaFasorialTest, LabelsStayInsideATinyPanel) {
   TDiagramaFasorial d;
   ConjuntoFasores c;
   c.grupo = 23;
   c.unidade = "V";
   c.fasor[0] = Polar(127, 0);
   c.fasor[1] = Polar(127, -120);
   c.fasor[2] = Polar(127, 120);
   // At 120 by 90, offset by 10 from the origin, six labels (three phases and three dashed
   // differences) cannot all sit apart. The test therefore requires only that each label box is
   // non-empty and lies inside this area, not merely inside one starting at zero.
   const QRectF area(10, 10, 120, 90);
   d.Monta({c}, area);
   ASSERT_EQ(d.Paineis().size(), 1u);
   for (const SetaFasorial& s : d.Paineis()[0].setas) {
      EXPECT_TRUE(area.contains(s.caixa)) << s.rotulo.toStdString();
      EXPECT_FALSE(s.caixa.isEmpty());
   }
}
}  // namespace

namespace {
// What a screen reader says of a diagram is what the diagram draws: each
// arrow's label as drawn, the angle its arrow points at on screen, the scale.
TEST(DiagramaFasorialTest, TheDescriptionSaysWhatIsDrawn) {
   // There are four panels: plain phases with a given scale, a voltage composition, a current
   // composition, and a sequence set whose zero-sequence value is only noise.
   std::vector<ConjuntoFasores> conjuntos = {
       Conjunto(0, Polar(127, 0), Polar(127, -120), Polar(127, 120), 381.0),
       Conjunto(23, Polar(100, 10), Polar(100, -110), Polar(100, 130), 0.0),
       Conjunto(24, Polar(7.032, 30), Polar(7.032, -90), Polar(7.032, 150), 0.0, "A"),
       Conjunto(21, Complexo(1e-13, 0), Polar(13800, -179.999), Polar(4600, 175), 0.0, ""),
   };
   conjuntos[1].titulo = "Composição das tensões de linha";
   conjuntos[2].titulo = "Composição das correntes de linha";
   conjuntos[3].titulo = "Componentes Simétricas (destino)";
   TDiagramaFasorial d;
   d.Monta(conjuntos, QRectF(0, 0, 720, 480));
   const QString descricao = TDiagramaFasorial::Descricao(d.Paineis());
   // The description holds one line per panel, joined by newlines.
   const QStringList linhas = descricao.split(QLatin1Char('\n'));
   ASSERT_EQ(linhas.size(), 4);
   EXPECT_EQ(linhas[0],
             QStringLiteral("Tensões de fase: A: 127.0 V, ângulo 0.00°; B: 127.0 V, ângulo "
                            "-120.00°; C: 127.0 V, ângulo 120.00°. Escala: 381.0 V."));
   // Rounding -179.999 to two decimals reaches -180, which is read as 180.00°. The 1e-13 phasor is
   // named nulo instead of being drawn, and with an empty unit the magnitudes carry no suffix.
   EXPECT_EQ(linhas[3], QStringLiteral("Componentes Simétricas (destino): 1: 13800.0, ângulo "
                                       "180.00°; 2: 4600.0, ângulo 175.00°; 0: nulo. "
                                       "Escala: 13800.0."));
   // A at 10° minus B at -110° gives 173.2 V at 40°, that is A's angle plus 30°.
   EXPECT_TRUE(linhas[1].contains(
       QStringLiteral("AB: 173.2 V, ângulo 40.00°, tracejado, diferença entre A e B")))
       << linhas[1].toStdString();
   // IAB at 30° minus ICA at 150° gives 7.032·√3 ≈ 12.18 A at 0°.
   EXPECT_TRUE(linhas[2].contains(
       QStringLiteral("A: 12.18 A, ângulo 0.00°, tracejado, diferença entre AB e CA")))
       << linhas[2].toStdString();
   // Each line must open with the panel's title and close with its scale text. Each arrow must
   // appear as its label plus the angle it points at on screen, recomputed from its endpoints with
   // y inverted, so the text cannot disagree with the drawing.
   for (size_t i = 0; i < d.Paineis().size(); ++i) {
      const PainelFasorial& p = d.Paineis()[i];
      const QString& linha = linhas[static_cast<qsizetype>(i)];
      EXPECT_TRUE(linha.startsWith(p.titulo + QStringLiteral(": "))) << linha.toStdString();
      EXPECT_TRUE(linha.endsWith(p.textoEscala + QLatin1Char('.'))) << linha.toStdString();
      for (const SetaFasorial& s : p.setas) {
         // The angle the arrow points at on screen, y growing downwards.
         const QPointF v = s.ponta - s.origem;
         const double naTela = std::atan2(-v.y(), v.x()) * 180.0 / std::numbers::pi;
         const QString dito =
             s.rotulo + QStringLiteral(", ângulo ") + TDiagramaFasorial::FormataAngulo(naTela);
         EXPECT_TRUE(linha.contains(dito)) << dito.toStdString() << " in " << linha.toStdString();
      }
   }
   // The accessible name lists the panel titles, separated by semicolons.
   EXPECT_EQ(TDiagramaFasorial::NomeDiagrama(d.Paineis()),
             QStringLiteral("Diagrama fasorial: Tensões de fase; Composição das tensões de linha; "
                            "Composição das correntes de linha; Componentes Simétricas (destino)"));
   // An empty panel list gives fixed fallback texts instead of an empty string.
   EXPECT_EQ(TDiagramaFasorial::Descricao({}), QStringLiteral("Nenhum fasor a mostrar."));
   EXPECT_EQ(TDiagramaFasorial::NomeDiagrama({}), QStringLiteral("Diagrama fasorial vazio"));
}

// Angles print with two decimals in (-180, 180]. For example, 540 wraps to 180, both -180 and
// -179.999 give 180.00, and -0.001 loses its sign to read 0.00.
TEST(DiagramaFasorialTest, AnglesReadAsTheProgramShowsThem) {
   const struct {
      double graus;
      const char* texto;
   } casos[] = {
       {0.0, "0.00°"},        {-0.001, "0.00°"},  {30.456, "30.46°"},
       {-120.0, "-120.00°"},  {180.0, "180.00°"}, {-180.0, "180.00°"},
       {-179.999, "180.00°"}, {540.0, "180.00°"}, {-90.004, "-90.00°"},
   };
   for (const auto& caso : casos)
      EXPECT_EQ(TDiagramaFasorial::FormataAngulo(caso.graus), QString::fromUtf8(caso.texto))
          << caso.graus;
   // NaN gives empty text rather than nan.
   EXPECT_TRUE(
       TDiagramaFasorial::FormataAngulo(std::numeric_limits<double>::quiet_NaN()).isEmpty());
}

// A set with nothing to draw, and invalid values beside valid ones, still read soundly.
TEST(DiagramaFasorialTest, NothingDrawableIsSaidSo) {
   const double nan = std::numeric_limits<double>::quiet_NaN();
   ConjuntoFasores vazio = Conjunto(0, 0.0, 0.0, 0.0);
   // misto is group 10, so its phasors are named AB, BC and CA: AB is NaN, BC is 5 A at 90° and CA
   // is zero. Its unit is A and its title is emptied.
   ConjuntoFasores misto = Conjunto(10, Complexo(nan, 0), Polar(5, 90), 0.0, 0.0, "A");
   misto.titulo = "";
   TDiagramaFasorial d;
   d.Monta({vazio, misto}, QRectF(0, 0, 720, 480));
   const QStringList linhas = TDiagramaFasorial::Descricao(d.Paineis()).split(QLatin1Char('\n'));
   ASSERT_EQ(linhas.size(), 2);
   // A set with nothing drawable is summed up as nenhum fasor.
   EXPECT_EQ(linhas[0], QStringLiteral("Tensões de fase: nenhum fasor."));
   // The NaN phasor is left out entirely, the zero phasor is named nulo, the only valid phasor
   // sets the scale to 5 A, and the empty title adds no prefix.
   EXPECT_EQ(linhas[1], QStringLiteral("BC: 5.000 A, ângulo 90.00°; CA: nulo. Escala: 5.000 A."));
   // A panel with an empty title is left out of the accessible name.
   EXPECT_EQ(TDiagramaFasorial::NomeDiagrama(d.Paineis()),
             QStringLiteral("Diagrama fasorial: Tensões de fase"));
}
}  // namespace
