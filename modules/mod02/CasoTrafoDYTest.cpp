// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The delta-star transformer case without a window: drawn cases of each
// load kind satisfy the load's own circuit law, the zero-sequence path of
// the windings and the balance of the primary lines; the record, and the
// records that cannot be shown.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

#include "CasoTestApoio.h"
#include "Nucleo.h"
#include "TCasoTrafoDY.h"

namespace {

using Complexo = std::complex<double>;

Complexo Soma(const std::array<Complexo, 3>& f) {
   return f[0] + f[1] + f[2];
}

class TrafoDYDraws : public ::testing::TestWithParam<int> {};

TEST_P(TrafoDYDraws, CircuitLawsHoldForEveryLoad) {
   const int tipo = GetParam();
   RandSeed(500 + static_cast<unsigned>(tipo));
   int semCarga = 0;
   const int n = 300;
   for (int k = 0; k < n; ++k) {
      TCasoTrafoDY caso;
      caso.tipoCarga = tipo;
      caso.IniciaExercicio();
      ASSERT_TRUE(caso.CalculaRede());
      // The draw's ranges.
      EXPECT_GE(caso.z1.real(), 0.02);
      EXPECT_LE(caso.z1.real(), 0.05);
      EXPECT_GE(caso.z1.imag(), 0.04);
      EXPECT_LE(caso.z1.imag(), 0.08);
      EXPECT_GE(caso.z0.real() / caso.z1.real(), 0.97 - 1e-3);
      EXPECT_LE(caso.z0.imag() / caso.z1.imag(), 1.04 + 1e-3);
      EXPECT_GE(caso.modVab, 0.9);
      EXPECT_LE(caso.modVab, 1.05);
      EXPECT_EQ(caso.angVab, 0.0);
      if (caso.Zcarga1 == Complexo() && caso.Zcarga2 == Complexo())
         ++semCarga;

      const double Ibs = caso.Snom / (std::sqrt(3.0) * caso.Vnoms);
      const double Ibp = caso.Snom / (std::sqrt(3.0) * caso.Vnomp);
      const double Zbase = caso.Vnoms * caso.Vnoms / caso.Snom;
      const Complexo zL1 = caso.Zcarga1 / Zbase, zL2 = caso.Zcarga2 / Zbase;
      const Complexo Ia = caso.Isec[0] / Ibs, Ib = caso.Isec[1] / Ibs, Ic = caso.Isec[2] / Ibs;
      const double tol = 1e-9 * (std::abs(Ia) + std::abs(Ib) + 1.0);
      // The load's own law on the secondary, in per unit.
      switch (tipo) {
         case TCasoTrafoDY::FaseTerra:
            EXPECT_LT(std::abs(Ib), tol);
            EXPECT_LT(std::abs(Ic), tol);
            EXPECT_LT(std::abs(caso.Vsec[0] - zL1 * Ia), tol);
            break;
         case TCasoTrafoDY::DuplaFase:
            EXPECT_LT(std::abs(Ia), tol);
            EXPECT_LT(std::abs(Ib + Ic), tol);
            EXPECT_LT(std::abs(caso.Vsec[1] - caso.Vsec[2] - zL1 * Ib), tol);
            break;
         default:
            EXPECT_LT(std::abs(Ia), tol);
            EXPECT_LT(std::abs(caso.Vsec[1] - zL1 * Ib - zL2 * (Ib + Ic)), tol);
            EXPECT_LT(std::abs(caso.Vsec[2] - zL1 * Ic - zL2 * (Ib + Ic)), tol);
            // Row 2 is the current from N' to ground, 3 I0 Ibs.
            EXPECT_NEAR(caso.modulo[2], std::abs(3.0 * caso.Iseq[0] * Ibs), 1e-5);
            break;
      }
      // The windings carry the zero sequence; the primary lines do not.
      const double escala = std::abs(caso.Idelta[0]) + std::abs(caso.Ilinha[0]) + 1.0;
      EXPECT_LT(std::abs(Soma(caso.Idelta) - 3.0 * caso.Iseq[0] * Ibp / std::sqrt(3.0)),
                1e-9 * escala);
      EXPECT_LT(std::abs(Soma(caso.Ilinha)), 1e-9 * escala);
      // Rows a kind hides stay zero; they are still judged.
      for (int linha = 1; linha <= 2; ++linha) {
         if (!caso.LinhaVisivel(linha)) {
            EXPECT_EQ(caso.modulo[linha], 0.0);
            EXPECT_EQ(caso.angulo[linha], 0.0);
         }
      }
      EXPECT_DOUBLE_EQ(caso.modulo[0], RoundTo(std::abs(caso.Isec[tipo == 0 ? 0 : 1]), -5));
      EXPECT_DOUBLE_EQ(caso.modulo[3], RoundTo(std::abs(caso.Vsec[0]), -5));
   }
   // About one case in ten has no load impedance.
   EXPECT_GT(semCarga, n / 30);
   EXPECT_LT(semCarga, n / 5);
}

INSTANTIATE_TEST_SUITE_P(Loads, TrafoDYDraws, ::testing::Values(0, 1, 2));

// A solid fault from A to ground: I0 = I1 = I2 = E / (2 z1 + z0), Ia = 3 I0 Ibs.
TEST(CasoTrafoDY, PhaseToGroundWithoutImpedance) {
   TCasoTrafoDY caso;
   caso.tipoCarga = TCasoTrafoDY::FaseTerra;
   caso.Snom = 10.0;
   caso.Vnomp = 13.8;
   caso.Vnoms = 34.5;
   caso.modVab = 1.0;
   caso.z1 = {0.03, 0.06};
   caso.z0 = {0.03, 0.06};
   ASSERT_TRUE(caso.CalculaRede());
   const Complexo I0 = 1.0 / (3.0 * Complexo(0.03, 0.06));
   const double Ibs = 10.0 / (std::sqrt(3.0) * 34.5);
   EXPECT_DOUBLE_EQ(caso.modulo[0], RoundTo(std::abs(3.0 * I0 * Ibs), -5));
   EXPECT_DOUBLE_EQ(caso.angulo[0], RoundTo(std::arg(I0) * 180.0 / M_PI, -2));
   EXPECT_EQ(caso.modulo[3], 0.0);  // VAN at the fault
}

TEST(CasoTrafoDY, GoldenRecordAndRoundTrip) {
   TCasoTrafoDY caso;
   caso.tipoCarga = TCasoTrafoDY::DuplaFaseTerra;
   caso.Snom = 10.0;
   caso.Vnomp = 13.8;
   caso.Vnoms = 34.5;
   caso.modVab = 1.0;
   caso.z0 = {0.03, 0.06};
   caso.z1 = {0.03, 0.06};
   caso.Zcarga1 = {300.0, 200.0};
   caso.Zcarga2 = {100.0, 50.0};
   const TRegistroCaso r = caso.Registro();
   EXPECT_EQ(HexBytes(r.Bytes()),
             "0200000004000000020000002020202000000000000024409a99999999992b40"
             "0000000000404140000000000000f03f0000000000000000b81e85eb51b89e3f"
             "b81e85eb51b8ae3fb81e85eb51b89e3fb81e85eb51b8ae3f0000000000c07240"
             "000000000000694000000000000059400000000000004940");
   TCasoTrafoDY lido;
   ASSERT_TRUE(lido.LeRegistro(r));
   EXPECT_EQ(lido.Registro().Bytes(), r.Bytes());
   ASSERT_TRUE(caso.CalculaRede());
   EXPECT_EQ(lido.modulo, caso.modulo);
   EXPECT_EQ(lido.angulo, caso.angulo);
}

TEST(CasoTrafoDY, RefusedRecords) {
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const double inf = std::numeric_limits<double>::infinity();
   struct Caso {
      const char* nome;
      int32_t tipo;
      size_t offset;  // the double changed; 0 for none
      double valor;
      size_t tamanho = TCasoTrafoDY::TamanhoRegistro;
      bool aceito = false;
   };
   const Caso casos[] = {
       // The same record, sound: what the others change is what refuses them.
       {"valido", 2, 0, 0.0, TCasoTrafoDY::TamanhoRegistro, true},
       {"tipo 3", 3, 0, 0.0},
       {"tipo -1", -1, 0, 0.0},
       {"tipo 3x estoura", 1431655766, 0, 0.0},
       {"Snom zero", 0, 16, 0.0},
       {"Vnomp zero", 1, 24, 0.0},
       {"Vnoms zero", 2, 32, 0.0},
       {"Snom nan", 0, 16, nan},
       {"modVab inf", 0, 40, inf},
       {"angVab nan", 1, 48, nan},
       {"x0 -inf", 2, 64, -inf},
       {"Zcarga2 nan", 2, 112, nan},
       {"curto", 0, 0, 0.0, 119},
   };
   for (const Caso& c : casos) {
      TCasoTrafoDY origem;
      origem.tipoCarga = c.tipo;
      origem.Snom = 10.0;
      origem.Vnomp = 13.8;
      origem.Vnoms = 34.5;
      origem.modVab = 1.0;
      origem.z0 = origem.z1 = {0.03, 0.06};
      origem.Zcarga1 = origem.Zcarga2 = {100.0, 50.0};
      TRegistroCaso cheio = origem.Registro();
      if (c.offset)
         cheio.PutDouble(c.offset, c.valor);
      TRegistroCaso r(c.tamanho);
      for (size_t i = 0; i + 8 <= c.tamanho; i += 8)
         r.PutDouble(i, cheio.GetDouble(i));

      TCasoTrafoDY caso;
      caso.tipoCarga = 1;
      caso.Snom = 5.0;
      EXPECT_EQ(caso.LeRegistro(r), c.aceito) << c.nome;
      if (c.aceito)
         continue;
      EXPECT_EQ(caso.tipoCarga, 1) << c.nome;
      EXPECT_EQ(caso.Snom, 5.0) << c.nome;
   }
}

// Impedance sums that vanish leave the network without a solution.
TEST(CasoTrafoDY, ZeroSumsHaveNoSolution) {
   struct Caso {
      const char* nome;
      int32_t tipo;
      Complexo z0, z1, zc1, zc2;
   };
   // Zbase = 34.5^2 / 10 = 119.025 ohm.
   const double Zb = 34.5 * 34.5 / 10.0;
   const Caso casos[] = {
       {"fase-terra", 0, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {1.0, 1.0}},
       {"fase-terra cancelada", 0, {0.03, 0.06}, {0.03, 0.06}, {-0.03 * Zb, -0.06 * Zb}, {}},
       {"dupla fase", 1, {0.03, 0.06}, {0.0, 0.0}, {0.0, 0.0}, {1.0, 1.0}},
       {"dupla fase-terra Z1", 2, {0.03, 0.06}, {0.0, 0.0}, {0.0, 0.0}, {1.0, 1.0}},
       {"dupla fase-terra Z0", 2, {0.0, 0.0}, {0.03, 0.06}, {0.0, 0.0}, {0.0, 0.0}},
   };
   for (const Caso& c : casos) {
      TCasoTrafoDY origem;
      origem.tipoCarga = c.tipo;
      origem.Snom = 10.0;
      origem.Vnomp = 13.8;
      origem.Vnoms = 34.5;
      origem.modVab = 1.0;
      origem.z0 = c.z0;
      origem.z1 = c.z1;
      origem.Zcarga1 = c.zc1;
      origem.Zcarga2 = c.zc2;
      TCasoTrafoDY caso;
      EXPECT_FALSE(caso.LeRegistro(origem.Registro())) << c.nome;
      EXPECT_FALSE(origem.CalculaRede()) << c.nome;
   }
}

}  // namespace
