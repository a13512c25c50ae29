// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sequence-component case of the twin windows, without a window: drawn
// cases of every kind keep the identities between phase, line and sequence
// values; the record's bytes and the records a reader refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "CasoTestApoio.h"
#include "Nucleo.h"
#include "TCasoSimetricas.h"

namespace {

using Complexo = std::complex<double>;
using TGrandeza = TCasoSimetricas::TGrandeza;

Complexo Polar(double modulo, double graus) {
   return std::polar(modulo, AngRad(graus));
}

struct TCasoSorteio {
   TGrandeza grandeza;
   int tipo;
   double modMin, modMax;  // the first phasor's magnitude
   double deslocamento;    // angle of the positive line sequence over the phase one
};

class SimetricasDraws : public ::testing::TestWithParam<TCasoSorteio> {};

// Drawn cases of each kind for both quantities: the identities the student
// is taught hold on every case, and the draw stays in its ranges.
TEST_P(SimetricasDraws, ComponentIdentitiesHold) {
   const TCasoSorteio& p = GetParam();
   RandSeed(1000 + static_cast<unsigned>(p.tipo));
   for (int n = 0; n < 200; ++n) {
      TCasoSimetricas caso(p.grandeza);
      caso.SorteiaComTipo(p.tipo);
      const std::array<Complexo, 3> drawn = caso.fasorFase;
      caso.Monta();
      ASSERT_EQ(caso.grandezaFornecida, p.tipo);
      const double a = std::abs(drawn[0]);
      EXPECT_GE(a, p.modMin);
      EXPECT_LE(a, p.modMax);
      for (int k = 1; k < 3; ++k) {
         EXPECT_GE(std::abs(drawn[k]), 0.6 * a - 1e-3);
         EXPECT_LE(std::abs(drawn[k]), 1.4 * a + 1e-3);
      }
      // The second phasor lags (sequence 0) or leads by about 120 degrees.
      const double kPasso[] = {-120.0, 120.0};  // by drawn sequence
      ASSERT_TRUE(caso.seqFase == 0 || caso.seqFase == 1);
      const double passo = kPasso[caso.seqFase];
      const double desvio = Angulo180(std::arg(drawn[1] / drawn[0]) * 180.0 / M_PI - passo);
      EXPECT_LE(std::fabs(desvio), 20.01);

      // The line sequence components are those of the line values.
      std::array<Complexo, 3> seqLinha;
      CompFaseSim(caso.fasorLinha.data(), seqLinha.data());
      const double escala = std::abs(caso.fasorLinha[0]) + 1.0;
      for (int k = 0; k < 3; ++k)
         EXPECT_LT(std::abs(seqLinha[k] - caso.simLinha[k]), 1e-9 * escala) << k;
      // V0L (I0L) is always 0 with angle 0.
      EXPECT_EQ(caso.modulo[9], 0.0);
      EXPECT_EQ(caso.angulo[9], 0.0);
      // The positive line sequence: root 3 times, 30 degrees turned.
      EXPECT_NEAR(caso.modulo[10], std::sqrt(3.0) * caso.modulo[7], 2e-3);
      if (caso.modulo[7] > 1.0) {
         EXPECT_NEAR(Angulo180(caso.angulo[10] - caso.angulo[7] - p.deslocamento), 0.0, 0.011);
      }
      // Delta line currents always add up to zero.
      if (p.grandeza == TGrandeza::Corrente) {
         const Complexo soma = caso.fasorLinha[0] + caso.fasorLinha[1] + caso.fasorLinha[2];
         EXPECT_LT(std::abs(soma), 1e-9 * escala);
      }
      // Kinds 1 and 3: the phase zero sequence is zero and given as such.
      if (p.tipo == 1 || p.tipo == 3) {
         EXPECT_LT(std::abs(caso.fasorFase[0] + caso.fasorFase[1] + caso.fasorFase[2]), 1e-9 * a);
         EXPECT_EQ(caso.modulo[6], 0.0);
         EXPECT_EQ(caso.angulo[6], 0.0);
         EXPECT_TRUE(caso.LinhaFornecida(6));
      } else {
         EXPECT_EQ(caso.fasorFase[2], drawn[2]);
      }
      for (int linha = 0; linha < TCasoSimetricas::NumLinhas; ++linha) {
         EXPECT_EQ(caso.LinhaFornecida(linha),
                   linha / 3 == p.tipo || (linha == 6 && (p.tipo == 1 || p.tipo == 3)));
         EXPECT_GE(caso.angulo[linha], -180.0);
         EXPECT_LE(caso.angulo[linha], 180.0);
      }
   }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SimetricasDraws,
    ::testing::Values(TCasoSorteio{TGrandeza::Tensao, 0, 1000.0, 10000.0, 30.0},
                      TCasoSorteio{TGrandeza::Tensao, 1, 1000.0, 10000.0, 30.0},
                      TCasoSorteio{TGrandeza::Tensao, 2, 1000.0, 10000.0, 30.0},
                      TCasoSorteio{TGrandeza::Tensao, 3, 1000.0, 10000.0, 30.0},
                      TCasoSorteio{TGrandeza::Corrente, 0, 100.0, 1000.0, -30.0},
                      TCasoSorteio{TGrandeza::Corrente, 1, 100.0, 1000.0, -30.0},
                      TCasoSorteio{TGrandeza::Corrente, 2, 100.0, 1000.0, -30.0},
                      TCasoSorteio{TGrandeza::Corrente, 3, 100.0, 1000.0, -30.0}));

// A balanced direct set: only the positive sequence remains.
TEST(CasoSimetricas, BalancedSystem) {
   TCasoSimetricas caso(TGrandeza::Tensao);
   caso.fasorFase = {Polar(100.0, 0.0), Polar(100.0, -120.0), Polar(100.0, 120.0)};
   caso.Monta();
   const double modulo[12] = {100, 100, 100, 173.205, 173.205, 173.205, 0, 100, 0, 0, 173.205, 0};
   const double angulo[12] = {0, -120, 120, 30, -90, 150, 0, 0, 0, 0, 30, 0};
   for (int i = 0; i < 12; ++i) {
      EXPECT_DOUBLE_EQ(caso.modulo[i], modulo[i]) << i;
      EXPECT_DOUBLE_EQ(caso.angulo[i], angulo[i]) << i;
   }
   TCasoSimetricas delta(TGrandeza::Corrente);
   delta.fasorFase = caso.fasorFase;
   delta.Monta();
   EXPECT_DOUBLE_EQ(delta.modulo[3], 173.205);
   EXPECT_DOUBLE_EQ(delta.angulo[3], -30.0);
   EXPECT_DOUBLE_EQ(delta.angulo[10], -30.0);
}

TEST(CasoSimetricas, GoldenRecordAndRoundTrip) {
   struct Caso {
      TGrandeza grandeza;
      int32_t sub, tipo, seq;
      std::array<Complexo, 3> fasores;
      const char* hex;
   };
   const Caso casos[] = {
       {TGrandeza::Tensao,
        1,
        1,
        0,
        {Complexo(1000, 0), Complexo(-500, -866.025), Complexo(-500, 866.025)},
        "020000000100000001000000000000000000000000408f400000000000000000"
        "0000000000407fc03333333333108bc00000000000407fc03333333333108b40"},
       {TGrandeza::Corrente,
        2,
        2,
        1,
        {Complexo(100, 0), Complexo(0, -100), Complexo(-50.5, 25.25)},
        "0200000002000000020000000100000000000000000059400000000000000000"
        "000000000000000000000000000059c000000000004049c00000000000403940"},
   };
   for (const Caso& c : casos) {
      TCasoSimetricas caso(c.grandeza);
      caso.grandezaFornecida = c.tipo;
      caso.seqFase = c.seq;
      caso.fasorFase = c.fasores;
      const TRegistroCaso r = caso.Registro();
      EXPECT_EQ(HexBytes(r.Bytes()), c.hex);

      TCasoSimetricas lido(c.grandeza);
      ASSERT_TRUE(lido.LeRegistro(r));
      EXPECT_EQ(lido.grandezaFornecida, c.tipo);
      EXPECT_EQ(lido.seqFase, c.seq);
      EXPECT_EQ(lido.fasorFase, c.fasores);
      EXPECT_EQ(lido.Registro().Bytes(), r.Bytes());
   }
}

// Kinds 1 and 3 recompute the third phasor from a record, whatever it holds.
TEST(CasoSimetricas, ThirdPhasorRecomputedInKinds1And3) {
   for (int32_t tipo : {1, 3}) {
      TCasoSimetricas caso(TGrandeza::Tensao);
      caso.grandezaFornecida = tipo;
      caso.fasorFase = {Complexo(1000, 0), Complexo(-500, -800), Complexo(7, 7)};
      TCasoSimetricas lido(TGrandeza::Tensao);
      ASSERT_TRUE(lido.LeRegistro(caso.Registro()));
      EXPECT_EQ(lido.fasorFase[2], Complexo(-500, 800));
   }
}

TEST(CasoSimetricas, RefusedRecords) {
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const double inf = std::numeric_limits<double>::infinity();
   struct Caso {
      const char* nome;
      int32_t tipo;
      double re0, re1, im2;
      size_t tamanho;
      bool aceito = false;
   };
   const Caso casos[] = {
       // The same record, sound: what the others change is what refuses them.
       {"valido", 3, 1000.0, -500.0, 0.0, 64, true},
       {"tipo -1", -1, 1000.0, -500.0, 0.0, 64},
       {"tipo 4", 4, 1000.0, -500.0, 0.0, 64},
       // Three times this kind wraps around to 2: the kind itself is tested.
       {"tipo 3x estoura", 1431655766, 1000.0, -500.0, 0.0, 64},
       {"nan", 0, nan, -500.0, 0.0, 64},
       {"inf", 0, 1000.0, -500.0, inf, 64},
       {"-inf", 2, -inf, -500.0, 0.0, 64},
       // Finite phasors whose line values are not.
       {"estouro", 0, 1.7e308, -1.7e308, 0.0, 64},
       {"curto", 0, 1000.0, -500.0, 0.0, 63},
   };
   for (const Caso& c : casos) {
      TCasoSimetricas origem(TGrandeza::Tensao);
      origem.grandezaFornecida = c.tipo;
      origem.fasorFase = {Complexo(c.re0, 0), Complexo(c.re1, -800), Complexo(-500, c.im2)};
      const TRegistroCaso cheio = origem.Registro();
      TRegistroCaso r(c.tamanho);
      for (size_t i = 0; i + 8 <= c.tamanho; i += 8)
         r.PutDouble(i, cheio.GetDouble(i));

      TCasoSimetricas caso(TGrandeza::Tensao);
      caso.grandezaFornecida = 2;
      caso.seqFase = 1;
      caso.fasorFase = {Complexo(1, 2), Complexo(3, 4), Complexo(5, 6)};
      const std::array<Complexo, 3> antes = caso.fasorFase;
      EXPECT_EQ(caso.LeRegistro(r), c.aceito) << c.nome;
      if (c.aceito)
         continue;
      EXPECT_EQ(caso.grandezaFornecida, 2) << c.nome;
      EXPECT_EQ(caso.seqFase, 1) << c.nome;
      EXPECT_EQ(caso.fasorFase, antes) << c.nome;
   }
}

// Any sequence value reads: 0 draws the second phasor lagging, others leading.
TEST(CasoSimetricas, AnySequenceIsRead) {
   TCasoSimetricas caso(TGrandeza::Corrente);
   caso.seqFase = 7;
   caso.fasorFase = {Complexo(100, 0), Complexo(-50, 80), Complexo(-50, -80)};
   TCasoSimetricas lido(TGrandeza::Corrente);
   ASSERT_TRUE(lido.LeRegistro(caso.Registro()));
   EXPECT_EQ(lido.seqFase, 7);
   EXPECT_EQ(lido.passoFase, 120.0);
}

}  // namespace
