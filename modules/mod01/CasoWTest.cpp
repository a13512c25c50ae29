// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>

#include "CasoTestApoio.h"
#include "Nucleo.h"
#include "TCasoW.h"

namespace {

TCasoW Caso(int32_t seq, double vanMod, double vanFas, double iaMod, double iaFas, int32_t k1,
            int32_t k2) {
   TCasoW caso;
   caso.seqFase = seq;
   caso.vanMod = vanMod;
   caso.vanFas = vanFas;
   caso.iaMod = iaMod;
   caso.iaFas = iaFas;
   caso.faseBobina = {k1, k2};
   caso.Monta();
   return caso;
}

constexpr double kGrau = 3.14159265358979323846 / 180.0;

}  // namespace

TEST(CasoW, CommonPhaseIsTheThirdOne) {
   const int32_t casos[][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {0, 2, 1}, {1, 2, 0}, {2, 1, 0}};
   for (const auto& c : casos) {
      const TCasoW caso = Caso(0, 220.0, 0.0, 10.0, -30.0, c[0], c[1]);
      EXPECT_EQ(caso.faseComum, c[2]) << c[0] << c[1];
   }
}

TEST(CasoW, InductiveWorkedExample) {
   // 220 V, 10 A lagging by 36.87 degrees: P = 5280 W, Q = 3960 var, S = 6600 VA
   const TCasoW caso = Caso(0, 220.0, 0.0, 10.0, -36.8698976458, 0, 1);
   EXPECT_NEAR(caso.P, 5280.0, 1e-3);
   EXPECT_NEAR(caso.Q, 3960.0, 1e-3);
   EXPECT_NEAR(caso.S, 6600.0, 1e-3);
   EXPECT_DOUBLE_EQ(caso.fatorPotencia, 0.8);
   EXPECT_EQ(caso.naturezaFP, TCasoW::Indutiva);
   // coils on A and B, common C: W1 = |Vac||Ia|cos(6.87), W2 = |Vbc||Ib|cos(66.87)
   const double vl = 220.0 * std::sqrt(3.0);
   EXPECT_NEAR(caso.W1, vl * 10.0 * std::cos(6.8698976458 * kGrau), 2e-3);
   EXPECT_NEAR(caso.W2, vl * 10.0 * std::cos(66.8698976458 * kGrau), 2e-3);
   EXPECT_DOUBLE_EQ(caso.W12, caso.P);
   const double esperado[] = {0.8, 1.0, caso.P, caso.Q, caso.S, caso.W1, caso.W2, caso.W12};
   for (int i = 0; i < 8; ++i)
      EXPECT_DOUBLE_EQ(caso.valorCalculado[i], esperado[i]) << i;
}

TEST(CasoW, NatureFollowsTheSignOfQ) {
   struct Natureza {
      double iaFas;
      int32_t natureza;
   };
   const Natureza casos[] = {
       {40.0, 0},  // current in phase with the voltage
       {0.0, 1},   // lagging
       {80.0, 2},  // leading
   };
   for (const auto& c : casos) {
      for (int32_t seq : {0, 1}) {
         const TCasoW caso = Caso(seq, 380.0, 40.0, 12.0, c.iaFas, 2, 0);
         EXPECT_EQ(caso.naturezaFP, c.natureza) << c.iaFas << " seq " << seq;
         EXPECT_EQ(caso.valorCalculado[1], c.natureza);
      }
   }
   // purely resistive: Q is 0 after rounding and the power factor exactly 1
   const TCasoW resistivo = Caso(1, 381.5, -120.25, 15.7, -120.25, 1, 2);
   EXPECT_EQ(resistivo.Q, 0.0);
   EXPECT_EQ(resistivo.fatorPotencia, 1.0);
   EXPECT_EQ(resistivo.naturezaFP, TCasoW::Resistiva);
}

TEST(CasoW, DrawnCasesKeepTheTwoWattmeterIdentities) {
   RandSeed(31337);
   int resistivos = 0;
   bool viuPar[3][3] = {};
   for (int n = 0; n < 5000; ++n) {
      TCasoW caso;
      caso.IniciaExercicio();
      SCOPED_TRACE(n);
      const int k1 = caso.faseBobina[0], k2 = caso.faseBobina[1];
      ASSERT_GE(k1, 0);
      ASSERT_LE(k1, 2);
      ASSERT_GE(k2, 0);
      ASSERT_LE(k2, 2);
      ASSERT_NE(k1, k2);
      viuPar[k1][k2] = true;
      ASSERT_EQ(caso.faseComum, 3 - k1 - k2);
      ASSERT_GE(caso.vanMod, 100.0);
      ASSERT_LE(caso.vanMod, 1000.0);
      ASSERT_GT(caso.iaFas, -180.0);
      ASSERT_LE(caso.iaFas, 180.0);

      // the load angle, from voltage to current, within +-90 degrees
      const double phi = Angulo180(caso.vanFas - caso.iaFas);
      ASSERT_LE(std::fabs(phi), 90.0 + 1e-9);
      if (phi == 0.0)
         ++resistivos;
      const double s = caso.vanMod * caso.iaMod;
      ASSERT_GT(s, 0.8 * 6000.0 * (1 - 2e-4));
      ASSERT_LT(s, 1.2 * 6000.0 * (1 + 2e-4));

      // W1 + W2 = P; Q = sqrt(3) |Vab| |Ia| sin(phi); S and the power factor
      ASSERT_NEAR(caso.W1 + caso.W2, caso.P, 1.5e-3);
      ASSERT_EQ(caso.W12, caso.P);
      const double vab = std::abs(caso.tensaoLinha[0]);
      ASSERT_NEAR(caso.Q, std::sqrt(3.0) * vab * caso.iaMod * std::sin(phi * kGrau),
                  1e-3 + 1e-9 * s);
      ASSERT_NEAR(caso.P, std::sqrt(3.0) * vab * caso.iaMod * std::cos(phi * kGrau),
                  1e-3 + 1e-9 * s);
      ASSERT_NEAR(caso.S, std::hypot(caso.P, caso.Q), 2e-3);
      ASSERT_NEAR(caso.fatorPotencia, std::cos(phi * kGrau), 1e-5);
      ASSERT_NEAR(caso.fatorPotencia * 1e5, std::round(caso.fatorPotencia * 1e5), 1e-6);
      const int32_t natureza = std::fabs(caso.Q) <= 1e-5 ? 0 : (caso.Q > 0 ? 1 : 2);
      ASSERT_EQ(caso.naturezaFP, natureza);
   }
   // about one case in ten is purely resistive; every ordered coil pair occurs
   EXPECT_GT(resistivos, 300);
   EXPECT_LT(resistivos, 700);
   for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
         EXPECT_EQ(viuPar[a][b], a != b) << a << b;
}

TEST(CasoW, SecondCoilNeverEndsOnTheFirstPhase) {
   for (int32_t primeira = 0; primeira < 3; ++primeira) {
      // a generator that keeps answering the first phase
      int sorteios = 0;
      const int32_t segunda = TCasoW::SorteiaSegundaBobina(primeira, [&](int n) {
         EXPECT_EQ(n, 2);
         ++sorteios;
         return primeira;
      });
      EXPECT_NE(segunda, primeira);
      EXPECT_GE(segunda, 0);
      EXPECT_LE(segunda, 2);
      EXPECT_EQ(sorteios, 1000);

      // the first draw that differs is taken
      const int32_t outra = (primeira + 2) % 3;
      sorteios = 0;
      EXPECT_EQ(TCasoW::SorteiaSegundaBobina(
                    primeira, [&](int) { return ++sorteios < 4 ? primeira : outra; }),
                outra);
      EXPECT_EQ(sorteios, 4);
   }
}

TEST(CasoW, RecordBytesAreTheGoldenOnes) {
   const TCasoW caso = Caso(7, 220.0, 0.0, 10.0, -90.0, 2, 1);
   const TRegistroCaso registro = caso.Registro();
   ASSERT_EQ(registro.Tamanho(), 56u);
   EXPECT_EQ(HexBytes(registro.Bytes()),
             "01000000"          // NumModulo
             "05000000"          // NumSubmodulo
             "07000000"          // seqFase
             "20202020"          // gap
             "0000000000806b40"  // vanMod 220 V
             "0000000000000000"  // vanFas 0
             "0000000000002440"  // iaMod 10 A
             "00000000008056c0"  // iaFas -90
             "02000000"          // W1 on C
             "01000000");        // W2 on B
}

TEST(CasoW, RecordRoundTripGivesTheSameCase) {
   RandSeed(5);
   for (int n = 0; n < 200; ++n) {
      TCasoW original;
      original.IniciaExercicio();
      TCasoW lido;
      ASSERT_TRUE(lido.LeRegistro(original.Registro()));
      EXPECT_EQ(lido.Registro().Bytes(), original.Registro().Bytes());
      EXPECT_EQ(lido.valorCalculado, original.valorCalculado);
      EXPECT_EQ(lido.faseComum, original.faseComum);
   }
   // any sequence other than 0 is inverse
   TCasoW lido;
   ASSERT_TRUE(lido.LeRegistro(Caso(7, 220.0, 0.0, 10.0, -30.0, 0, 1).Registro()));
   EXPECT_EQ(lido.passoFase, 120.0);
   EXPECT_EQ(lido.seqFase, 7);
}

// A case of a vanishing voltage and current (the powers near 1e-162, whose
// squares underflow) or of huge ones (squares beyond the double range) still
// gets an apparent power no smaller than P and a power factor within
// [-1, 1]. The tiny one is a record the window takes; the huge one's powers
// are far wider than their edits, so its record is refused.
TEST(CasoW, PowerFactorStaysWithinOneForTinyAndHugePowers) {
   struct Extremo {
      const char* nome;
      double van, vanFas, ia, iaFas;
   };
   const Extremo extremos[] = {
       {"tiny", 2.1629188137914e-153, 0.0, 4.656612873077459e-10, -30.000000000000682},
       {"huge", 1e80, 10.0, 1e80, -50.0},
   };
   for (const auto& e : extremos) {
      const TCasoW caso = Caso(1, e.van, e.vanFas, e.ia, e.iaFas, 0, 1);
      TCasoW lido;
      EXPECT_EQ(lido.LeRegistro(caso.Registro()), std::string(e.nome) == "tiny") << e.nome;
      EXPECT_GE(caso.fatorPotencia, -1.0) << e.nome;
      EXPECT_LE(caso.fatorPotencia, 1.0) << e.nome;
      EXPECT_GE(caso.S, std::fabs(caso.P)) << e.nome;
   }
}

TEST(CasoW, RecordsWithBadPhasesOrNoFiniteCaseAreRefused) {
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const double inf = std::numeric_limits<double>::infinity();
   struct Recusa {
      const char* nome;
      double van, ia, fasIa;
      int32_t k1, k2;
   };
   const Recusa recusas[] = {
       {"equal phases", 220.0, 10.0, 0.0, 1, 1},
       {"equal phases C", 220.0, 10.0, 0.0, 2, 2},
       {"phase 3", 220.0, 10.0, 0.0, 3, 0},
       {"phase -1", 220.0, 10.0, 0.0, 1, -1},
       {"phases 3 and -1 that sum like two good ones", 220.0, 10.0, 0.0, 3, -1},
       {"zero voltage: power factor undefined", 0.0, 10.0, 0.0, 0, 1},
       {"zero current: power factor undefined", 220.0, 0.0, 0.0, 0, 1},
       {"current nan", 220.0, nan, 0.0, 0, 1},
       {"angle inf", 220.0, 10.0, inf, 0, 1},
       {"powers overflow", 1e200, 1e200, 0.0, 0, 1},
   };
   for (const auto& r : recusas) {
      TCasoW caso = Caso(1, 127.0, 10.0, 30.0, -20.0, 2, 0);
      const std::string antes = caso.Registro().Bytes();
      const auto valores = caso.valorCalculado;
      const TRegistroCaso registro = Caso(0, r.van, 0.0, r.ia, r.fasIa, r.k1, r.k2).Registro();
      EXPECT_FALSE(caso.LeRegistro(registro)) << r.nome;
      EXPECT_EQ(caso.Registro().Bytes(), antes) << r.nome;
      EXPECT_EQ(caso.valorCalculado, valores) << r.nome;
   }
}
