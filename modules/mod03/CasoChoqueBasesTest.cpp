// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "CasoTestApoio.h"
#include "Nucleo.h"
#include "TCasoChoqueBases.h"

namespace {

// The shift from a star quantity to its delta one, by the phase sequence:
// +30 degrees in direct sequence (0), -30 in inverse (1).
constexpr std::array<std::pair<int32_t, double>, 2> kDeltas{{{0, 30.0}, {1, -30.0}}};

// Two transformers of 100 MVA on 13.8 kV primaries with the same j0.1 pu;
// T1's secondary 138 kV, T2's t times that, so that t is the off-nominal
// ratio and both impedances are j0.1 in the system base.
TCasoChoqueBases Paralelo(double t, int32_t seq, double p, double q) {
   TCasoChoqueBases c;
   c.seqFase = seq;
   c.VabAplic = 13.8;
   c.Pcarga = p;
   c.Qcarga = q;
   c.SnomT1 = c.SnomT2 = 100.0;
   c.VnomPriT1 = c.VnomPriT2 = 13.8;
   c.VnomSecT1 = 138.0;
   c.VnomSecT2 = 138.0 * t;
   c.ResistT1 = c.ResistT2 = 0.0;
   c.ReatT1 = c.ReatT2 = 0.1;
   c.CalculaRespostas();
   return c;
}

TCasoChoqueBases Golden() {
   TCasoChoqueBases c;
   c.seqFase = 1;
   c.EnrolVaplic = 0;
   c.VabAplic = 13.8;
   c.Pcarga = 0.9;
   c.Qcarga = -0.4;
   c.SnomT1 = 10.0;
   c.VnomPriT1 = 13.8;
   c.VnomSecT1 = 1.2;
   c.ResistT1 = 0.01;
   c.ReatT1 = 0.05;
   c.SnomT2 = 50.0;
   c.VnomPriT2 = 13.8;
   c.VnomSecT2 = 1.2;
   c.ResistT2 = 0.05;
   c.ReatT2 = 0.01;
   c.CalculaRespostas();
   return c;
}

std::complex<double> Polar(double modulo, double graus) {
   return std::polar(modulo, graus * M_PI / 180.0);
}

double Graus(std::complex<double> z) {
   return std::arg(z) * 180.0 / M_PI;
}

}  // namespace

TEST(CasoChoqueBases, SameRatiosCirculateNothing) {
   // t = 1: the open secondary stands at Vp, VAB0 = VabAplic Vbs / Vbp at
   // +delta, and no current flows, whatever the impedances.
   for (const auto& [seq, delta] : kDeltas) {
      TCasoChoqueBases c = Golden();
      c.seqFase = seq;
      c.CalculaRespostas();
      EXPECT_DOUBLE_EQ(c.t, 1.0);
      EXPECT_DOUBLE_EQ(c.valorCalculado[0], RoundTo(13.8 * 1.2 / 13.8, -3));
      EXPECT_DOUBLE_EQ(c.valorCalculado[1], delta);
      for (int k = 2; k < 6; ++k)
         EXPECT_EQ(c.valorCalculado[k], 0.0) << k;
   }
}

TEST(CasoChoqueBases, OffNominalRatioOnTheOpenSecondary) {
   // With equal impedances the open secondary stands at Vp t (t + 1) /
   // (t^2 + 1); T1 carries (Vp - Vs0) / z and the generator (1 - t) of it.
   for (double t : {1.05, 0.95, 1.02}) {
      for (const auto& [seq, delta] : kDeltas) {
         SCOPED_TRACE(testing::Message() << t << " seq " << seq);
         const TCasoChoqueBases c = Paralelo(t, seq, 50.0, 20.0);
         EXPECT_NEAR(c.t, t, 1e-12);
         const std::complex<double> vp = Polar(1.0, -delta);
         const std::complex<double> vs0 = vp * t * (t + 1.0) / (t * t + 1.0);
         const std::complex<double> i1 = (vp - vs0) / std::complex<double>(0.0, 0.1);
         const std::complex<double> vab0 = vs0 * Polar(138.0, 2 * delta);
         const std::complex<double> ia1 = i1 * Polar(100.0 / (std::sqrt(3.0) * 138.0), delta);
         const std::complex<double> iag = (1.0 - t) * i1 * (100.0 / (std::sqrt(3.0) * 13.8));
         EXPECT_DOUBLE_EQ(c.valorCalculado[0], RoundTo(std::abs(vab0), -3));
         EXPECT_DOUBLE_EQ(c.valorCalculado[1], RoundTo(Graus(vab0), -2));
         EXPECT_DOUBLE_EQ(c.valorCalculado[2], RoundTo(std::abs(ia1), -5));
         EXPECT_DOUBLE_EQ(c.valorCalculado[3], RoundTo(Graus(ia1), -2));
         EXPECT_DOUBLE_EQ(c.valorCalculado[4], RoundTo(std::abs(iag), -5));
         EXPECT_DOUBLE_EQ(c.valorCalculado[5], RoundTo(Graus(iag), -2));
      }
   }
}

TEST(CasoChoqueBases, LoadAbsorbsItsNominalPowerScaledByTheVoltage) {
   // The load is a constant impedance at T1's nominal secondary voltage,
   // the secondary base: it absorbs |V|^2 times its nominal power, which the
   // two transformers deliver between them.
   RandSeed(6108);
   for (int n = 0; n < 2000; ++n) {
      SCOPED_TRACE(n);
      TCasoChoqueBases c;
      c.IniciaExercicio();
      const auto& r = c.valorCalculado;
      const double v2 = c.VanSecMod * c.VanSecMod;
      ASSERT_NEAR(r[12], v2 * c.Pcarga, 1e-3 + 1e-9 * c.Pcarga);
      ASSERT_NEAR(r[13], v2 * c.Qcarga, 1e-3 + 1e-9 * std::fabs(c.Qcarga));
      ASSERT_NEAR(r[12], r[6] + r[9], 2e-3);
      ASSERT_NEAR(r[13], r[7] + r[10], 2e-3);
      for (int k : {8, 11, 14})
         ASSERT_NEAR(r[k], std::hypot(r[k - 2], r[k - 1]), 1.5e-3);
      ASSERT_GT(c.VanSecMod, 0.5);
      ASSERT_LT(c.VanSecMod, 1.2);
      for (double v : r)
         ASSERT_TRUE(std::isfinite(v));
   }
   // Equal transformers share the load equally.
   const TCasoChoqueBases igual = Paralelo(1.0, 0, 80.0, 30.0);
   EXPECT_NEAR(igual.valorCalculado[6], igual.valorCalculado[9], 1e-12);
   EXPECT_NEAR(igual.valorCalculado[7], igual.valorCalculado[10], 1e-12);
}

TEST(CasoChoqueBases, ZeroLoadIsNoLoad) {
   for (double t : {1.0, 1.04}) {
      TCasoChoqueBases c = Paralelo(t, 0, 0.0, 0.0);
      TCasoChoqueBases lido;
      ASSERT_TRUE(lido.LeRegistro(c.Registro())) << t;
      for (int k = 12; k < 15; ++k)
         EXPECT_NEAR(lido.valorCalculado[k], 0.0, 1e-9) << t << " row " << k;
      // With nothing connected the loaded secondary is the open one.
      EXPECT_NEAR(lido.VanSecMod * 138.0, lido.valorCalculado[0], 1e-3);
      // What T1 delivers T2 takes back.
      EXPECT_NEAR(lido.valorCalculado[6], -lido.valorCalculado[9], 1e-3);
      for (double v : lido.valorCalculado)
         EXPECT_TRUE(std::isfinite(v));
   }
}

TEST(CasoChoqueBases, T2CandidatesKeepTheRatiosWithinFivePercent) {
   RandSeed(61080);
   for (const auto& [vp, vs] : TCasoChoqueBases::TensoesT1) {
      for (int n = 0; n < 300; ++n) {
         const auto [vp2, vs2] = TCasoChoqueBases::SorteiaTensoesT2(vp, vs, RandomDouble);
         const double q = TCasoChoqueBases::QuocienteRelacoes(vp, vs, vp2, vs2);
         ASSERT_GE(q, 0.95);
         ASSERT_LE(q, 1.05);
         ASSERT_GE(vp2, 0.95 * vp);
         ASSERT_LE(vp2, 1.05 * vp);
      }
   }
   // Every candidate refused: T2 takes T1's voltages, after 1000 of them.
   int sorteios = 0;
   auto recusado = [&](double x) {
      EXPECT_EQ(x, 0.1);
      return (sorteios++ % 2 == 0) ? 0.0 : 0.1;  // a = 0.95, b = 1.05: q = 1.105
   };
   const auto reserva = TCasoChoqueBases::SorteiaTensoesT2(138.0, 13.8, recusado);
   EXPECT_EQ(sorteios, 2000);
   EXPECT_EQ(reserva, std::make_pair(138.0, 13.8));
   // The first accepted candidate is taken, the refused ones leave nothing.
   sorteios = 0;
   auto terceiro = [&](double) { return ++sorteios <= 4 ? (sorteios % 2 ? 0.0 : 0.1) : 0.05; };
   const auto aceito = TCasoChoqueBases::SorteiaTensoesT2(138.0, 13.8, terceiro);
   EXPECT_EQ(sorteios, 6);
   EXPECT_DOUBLE_EQ(aceito.first, 138.0);
   EXPECT_DOUBLE_EQ(aceito.second, 13.8);
   // Equal ratios are accepted at once.
   EXPECT_EQ(TCasoChoqueBases::SorteiaTensoesT2(100.0, 10.0, [](double) { return 0.05; }),
             std::make_pair(100.0, 10.0));
}

TEST(CasoChoqueBases, DrawnLoadsAndTheirPowerFactor) {
   RandSeed(61081);
   int ativas = 0, capacitivas = 0, indutivas = 0;
   for (int n = 0; n < 4000; ++n) {
      TCasoChoqueBases c;
      c.IniciaExercicio();
      const double s = std::hypot(c.Pcarga, c.Qcarga);
      ASSERT_GE(s, 0.6 * (c.SnomT1 + c.SnomT2) - 2e-3);
      ASSERT_LE(s, 1.0 * (c.SnomT1 + c.SnomT2) + 2e-3);
      ASSERT_EQ(c.EnrolVaplic, 0);
      ASSERT_GE(c.VabAplic, 0.95 * c.VnomPriT1 - 5e-4);
      ASSERT_LE(c.VabAplic, 1.05 * c.VnomPriT1 + 5e-4);
      if (c.Qcarga == 0.0) {
         ++ativas;
         continue;
      }
      ASSERT_GE(c.Pcarga / s, 0.8 - 1e-4);
      ASSERT_LE(c.Pcarga / s, 0.9899 + 1e-4);
      (c.Qcarga > 0 ? indutivas : capacitivas)++;
   }
   // A power factor above 0.9899: about 5 % of the draws.
   EXPECT_GT(ativas, 120);
   EXPECT_LT(ativas, 300);
   EXPECT_NEAR(static_cast<double>(indutivas) / (indutivas + capacitivas), 0.65, 0.04);
}

TEST(CasoChoqueBases, RecordBytesAreTheGoldenOnes) {
   const TRegistroCaso r = Golden().Registro();
   ASSERT_EQ(r.Tamanho(), 120u);
   EXPECT_EQ(HexBytes(r.Bytes()),
             "03000000"            // NumModulo
             "07000000"            // NumSubmodulo
             "01000000"            // seqFase
             "00000000"            // EnrolVaplic
             "9a99999999992b40"    // VabAplic 13.8
             "cdccccccccccec3f"    // Pcarga 0.9
             "9a9999999999d9bf"    // Qcarga -0.4
             "0000000000002440"    // SnomT1 10
             "9a99999999992b40"    // VnomPriT1 13.8
             "333333333333f33f"    // VnomSecT1 1.2
             "7b14ae47e17a843f"    // ResistT1 0.01
             "9a9999999999a93f"    // ReatT1 0.05
             "0000000000004940"    // SnomT2 50
             "9a99999999992b40"    // VnomPriT2 13.8
             "333333333333f33f"    // VnomSecT2 1.2
             "9a9999999999a93f"    // ResistT2 0.05
             "7b14ae47e17a843f");  // ReatT2 0.01
}

TEST(CasoChoqueBases, RecordRoundTripGivesTheSameCase) {
   VerificaIdaEVolta<TCasoChoqueBases>(
       61082, 300, [](const TCasoChoqueBases& lido, const TCasoChoqueBases& original) {
          EXPECT_EQ(lido.VanSecMod, original.VanSecMod);
       });
   TCasoChoqueBases estranho = Golden();
   estranho.EnrolVaplic = 5;
   estranho.seqFase = 2;
   TCasoChoqueBases lido;
   ASSERT_TRUE(lido.LeRegistro(estranho.Registro()));
   EXPECT_EQ(lido.Registro().Bytes(), estranho.Registro().Bytes());
   EXPECT_EQ(lido.delta, -30.0);
}

TEST(CasoChoqueBases, RecordsThatCannotBeShownSoundlyAreRefused) {
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const double inf = std::numeric_limits<double>::infinity();
   VerificaRecusas(Golden(), Paralelo(1.03, 0, 50.0, 10.0).Registro(),
                   {
                       {"applied voltage nan", 16, nan},
                       {"load inf", 24, inf},
                       {"load -inf", 32, -inf},
                       {"T1 rating 0", 40, 0.0},
                       {"T1 primary 0", 48, 0.0},
                       {"T1 secondary 0", 56, 0.0},
                       {"T1 resistance nan", 64, nan},
                       {"T2 rating 0", 80, 0.0},
                       {"T2 primary 0", 88, 0.0},
                       {"T2 secondary 0", 96, 0.0},
                       {"T2 reactance inf", 112, inf},
                       {"T2 rating -0", 80, -0.0},
                   });
   TCasoChoqueBases caso;
   EXPECT_FALSE(caso.LeRegistro(TRegistroCaso(119)));
   // A transformer without impedance has no admittance to put in parallel.
   TCasoChoqueBases semImpedancia = Paralelo(1.03, 0, 50.0, 10.0);
   semImpedancia.ReatT1 = 0.0;
   EXPECT_FALSE(caso.LeRegistro(semImpedancia.Registro()));
}
