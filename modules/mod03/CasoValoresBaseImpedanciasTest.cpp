// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CasoTestApoio.h"
#include "Mod03CasoTestApoio.h"
#include "Nucleo.h"
#include "TCasoValoresBaseImpedancias.h"

namespace {

template <size_t N>
bool NaTabela(const std::array<double, N>& tabela, double v) {
   for (double t : tabela)
      if (t == v)
         return true;
   return false;
}

bool Arredondado(double v, int decimais) {
   const double f = std::pow(10.0, decimais);
   return std::fabs(v * f - std::round(v * f)) < 1e-6;
}

}  // namespace

TEST(CasoValoresBaseImpedancias, WorkedExampleFromTheLineAndFromTheGenerator) {
   // Point 3 fixes 138 kV on the line; point 0 fixes 13.8 kV on the
   // generator: the same bases, since 13.8 x 132 / 13.2 = 138.
   const double vbase[] = {13.8, 13.8, 138.0, 138.0, 138.0, 13.8};
   const double ohm[] = {0.76176, 0.23232, 23.232, 38.088, 38.088, 0.38088};
   const double pu[] = {0.4, 0.12199, 0.12199, 0.2, 0.2, 0.2};
   for (int32_t ponto : {3, 0}) {
      const TCasoValoresBaseImpedancias c = Exemplo(ponto);
      for (int k = 0; k < 6; ++k) {
         EXPECT_NEAR(c.valorCalculado[k], vbase[k], 1e-9) << "point " << ponto << " row " << k;
         EXPECT_NEAR(c.valorCalculado[6 + k], ohm[k], 1e-9) << "point " << ponto << " row " << k;
         EXPECT_NEAR(c.valorCalculado[12 + k], pu[k], 1e-9) << "point " << ponto << " row " << k;
      }
   }
}

TEST(CasoValoresBaseImpedancias, RatiosCarryTheBaseAndTheFixedPointKeepsItsRating) {
   struct Caso {
      int32_t ponto;
      double vbase[6];
   };
   // From T2's far side (13.8 kV) the base goes back through T2's 138/13.8
   // and T1's 13.2/132: the same as above. From T2's primary, 138 kV there.
   // From T1's primary, 13.2 kV on the generator side and 132 kV beyond.
   const Caso casos[] = {
       {5, {13.8, 13.8, 138.0, 138.0, 138.0, 13.8}},
       {4, {13.8, 13.8, 138.0, 138.0, 138.0, 13.8}},
       {1, {13.2, 13.2, 132.0, 132.0, 132.0, 13.2}},
       {2, {13.2, 13.2, 132.0, 132.0, 132.0, 13.2}},
   };
   for (const auto& caso : casos) {
      const TCasoValoresBaseImpedancias c = Exemplo(caso.ponto);
      for (int k = 0; k < 6; ++k)
         EXPECT_NEAR(c.valorCalculado[k], caso.vbase[k], 1e-9) << caso.ponto << " " << k;
      EXPECT_NEAR(c.valorCalculado[caso.ponto], c.TensaoPonto(caso.ponto), 1e-9);
      // The ohmic reactances do not depend on the bases.
      EXPECT_NEAR(c.valorCalculado[6], 0.76176, 1e-9);
   }
   // On 13.2 kV the generator's 0.2 pu on 50 MVA is 0.2 x (13.8/13.2)^2 x 2.
   EXPECT_NEAR(Exemplo(1).valorCalculado[12], 0.43719, 1e-9);
}

TEST(CasoValoresBaseImpedancias, PerUnitIsTakenOnTheBaseVoltageAsShown) {
   // A generator of 0.4446 kV fixes the base: shown as 0.445 kV, and the
   // per-unit reactance is taken on 0.445 kV, not on 0.4446 kV (which would
   // give its own 0.2 pu back).
   TCasoValoresBaseImpedancias c = Exemplo(0);
   c.GerVnom = 0.4446;
   c.GerSnom = 1.0;
   c.Sbase = 1.0;
   c.CalculaRespostas();
   EXPECT_DOUBLE_EQ(c.valorCalculado[0], 0.445);
   const double ohm = 0.4446 * 0.4446 * 0.2;
   EXPECT_NEAR(c.valorCalculado[6], RoundTo(ohm, -5), 1e-12);
   EXPECT_DOUBLE_EQ(c.valorCalculado[12], RoundTo(ohm / (0.445 * 0.445), -5));
   EXPECT_DOUBLE_EQ(c.valorCalculado[12], 0.19964);
}

TEST(CasoValoresBaseImpedancias, DrawnNetworksStayInTheirRanges) {
   RandSeed(6105);
   bool viuPonto[6] = {};
   for (int n = 0; n < 3000; ++n) {
      SCOPED_TRACE(n);
      TCasoValoresBaseImpedancias c;
      c.IniciaExercicio();
      ASSERT_TRUE(c.PontoValido(c.PontoFixo));
      viuPonto[c.PontoFixo] = true;
      ASSERT_GE(c.Sbase, 10.0);
      ASSERT_LE(c.Sbase, 100.0);
      ASSERT_TRUE(Arredondado(c.Sbase, 1));
      ASSERT_TRUE(NaTabela(c.PotenciaNominal, c.GerSnom));
      ASSERT_TRUE(NaTabela(c.TensaoGerador, c.GerVnom));
      ASSERT_TRUE(NaTabela(c.ReatanciaGerador, c.GerReat));
      ASSERT_TRUE(NaTabela(c.ReatanciaTrafo, c.T1Reat));
      ASSERT_TRUE(NaTabela(c.ReatanciaTrafo, c.T2Reat));
      for (double s : {c.T1Snom, c.T2Snom}) {
         ASSERT_GE(s, 0.8 * c.GerSnom - 0.05);
         ASSERT_LE(s, 1.2 * c.GerSnom + 0.05);
         ASSERT_TRUE(Arredondado(s, 1));
      }
      ASSERT_GE(c.LinhaSnom, 0.8 * c.T1Snom - 0.05);
      ASSERT_LE(c.LinhaSnom, 1.2 * c.T1Snom + 0.05);
      ASSERT_GE(c.T1Vnom2, 2.0 * c.T1Vnom1 * (1 - 1e-3));
      ASSERT_LE(c.T1Vnom2, 32.0 * c.T1Vnom1 * (1 + 1e-3));
      ASSERT_GE(c.LinhaVnom, 0.8 * c.T1Vnom2 - 5e-4);
      ASSERT_LE(c.LinhaVnom, 1.2 * c.T1Vnom2 + 5e-4);
      ASSERT_GE(c.LinhaReat, 0.5 * c.T1Reat - 5e-6);
      ASSERT_LE(c.LinhaReat, c.T1Reat + 5e-6);
      ASSERT_GE(c.T2Vnom1, 0.3 * c.T1Vnom2 - 5e-4);
      ASSERT_LE(c.T2Vnom1, 1.1 * c.T1Vnom2 + 5e-4);
      ASSERT_GE(c.T2Vnom2, 0.17 * c.T2Vnom1 * (1 - 1e-3));
      ASSERT_LE(c.T2Vnom2, 0.5 * c.T2Vnom1 * (1 + 1e-3));
      for (double v : {c.T1Vnom1, c.T1Vnom2, c.LinhaVnom, c.T2Vnom1, c.T2Vnom2})
         ASSERT_TRUE(Arredondado(v, 3));
      // The fixed point's base voltage is its rated voltage.
      ASSERT_NEAR(c.valorCalculado[c.PontoFixo], c.TensaoPonto(c.PontoFixo), 5e-4);
      for (double v : c.valorCalculado)
         ASSERT_TRUE(std::isfinite(v) && v > 0.0);
   }
   for (bool viu : viuPonto)
      EXPECT_TRUE(viu);
}

TEST(CasoValoresBaseImpedancias, RecordBytesAreTheGoldenOnes) {
   const TRegistroCaso r = Exemplo(3).Registro();
   ASSERT_EQ(r.Tamanho(), 136u);
   EXPECT_EQ(HexBytes(r.Bytes()),
             "03000000"            // NumModulo
             "06000000"            // NumSubmodulo
             "0000000000005940"    // base power 100 MVA
             "03000000"            // fixed point 3
             "20202020"            // gap
             "0000000000004940"    // generator 50 MVA
             "9a99999999992b40"    // 13.8 kV
             "9a9999999999c93f"    // 0.2 pu
             "0000000000004e40"    // T1 60 MVA
             "6666666666662a40"    // 13.2 kV
             "0000000000806040"    // 132 kV
             "7b14ae47e17ab43f"    // 0.08 pu
             "0000000000004940"    // line 50 MVA
             "0000000000406140"    // 138 kV
             "9a9999999999b93f"    // 0.1 pu
             "0000000000004440"    // T2 40 MVA
             "0000000000406140"    // 138 kV
             "9a99999999992b40"    // 13.8 kV
             "7b14ae47e17ab43f");  // 0.08 pu
}

TEST(CasoValoresBaseImpedancias, RecordRoundTripGivesTheSameCase) {
   VerificaIdaEVolta<TCasoValoresBaseImpedancias>(61050, 300);
}

TEST(CasoValoresBaseImpedancias, RecordsThatCannotBeShownSoundlyAreRefused) {
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const double inf = std::numeric_limits<double>::infinity();
   struct Recusa {
      const char* nome;
      size_t offset;  // a double field; 16 is the fixed point (int32)
      double valor;
   };
   const Recusa recusas[] = {
       {"fixed point 6", 16, 6},
       {"fixed point -1", 16, -1},
       {"fixed point far out", 16, 1 << 30},
       {"base power 0", 8, 0.0},
       {"base power -0", 8, -0.0},
       {"base power nan", 8, nan},
       {"generator power 0", 24, 0.0},
       {"generator voltage inf", 32, inf},
       {"generator reactance nan", 40, nan},
       {"T1 power 0", 48, 0.0},
       {"T1 voltage 1 zero: ratio divides by it", 56, 0.0},
       {"T1 voltage 2 zero", 64, 0.0},
       {"line voltage 0", 88, 0.0},
       {"line reactance -inf", 96, -inf},
       {"T2 power 0", 104, 0.0},
       {"T2 voltage 1 zero", 112, 0.0},
       {"T2 voltage 2 zero", 120, 0.0},
       {"T2 reactance nan", 128, nan},
       {"base voltage 0 kV once rounded", 32, 1e-4},  // generator fixes 0.0001 kV
       {"ohms overflow", 88, 1e200},
   };
   for (const auto& r : recusas) {
      TRegistroCaso registro = Exemplo(r.offset == 32 ? 0 : 3).Registro();
      if (r.offset == 16)
         registro.PutInt32(16, static_cast<int32_t>(r.valor));
      else
         registro.PutDouble(r.offset, r.valor);
      VerificaRecusado(Exemplo(2), registro, r.nome);
   }
   TCasoValoresBaseImpedancias caso;
   EXPECT_FALSE(caso.LeRegistro(TRegistroCaso(135))) << "short record";
   // Values that only look odd are taken: a negative reactance.
   TRegistroCaso negativo = Exemplo(3).Registro();
   negativo.PutDouble(96, -0.1);
   EXPECT_TRUE(caso.LeRegistro(negativo));
   EXPECT_NEAR(caso.valorCalculado[15], -0.2, 1e-9);
}
