// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The power case without a window: a worked example, drawn cases of each
// connection, the totals' rule, the record and what a reader refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

#include "CasoTestApoio.h"
#include "Nucleo.h"
#include "TCasoPotencia.h"

namespace {

using Complexo = std::complex<double>;

Complexo Polar(double modulo, double graus) {
   return std::polar(modulo, AngRad(graus));
}

// V1 = 13.8 kV at 0, I1 = 100 A at -30; V2 = 5 kV at 10, I2 = 50 A at 40.
TEST(CasoPotencia, WorkedExample) {
   TCasoPotencia caso;
   caso.ligacaoCarga = TLigacaoCarga::Triangulo;
   caso.Vseq = {Complexo(), Polar(13.8, 0.0), Polar(5.0, 10.0)};
   caso.Iseq = {Complexo(), Polar(100.0, -30.0), Polar(50.0, 40.0)};
   caso.Monta();
   const double esperado[12] = {0.0,    1.195, 0.217, 4.235, 0.0,  0.69,
                                -0.125, 1.695, 0.0,   1.38,  0.25, 4.561};
   for (int i = 0; i < 12; ++i)
      EXPECT_DOUBLE_EQ(caso.valorCalculado[i], esperado[i]) << i;
   EXPECT_EQ(caso.TextoLigacao(), "Triângulo");
   EXPECT_EQ(caso.TextoTipoTensoes(), "linha");
   // No zero carries a sign: the screen never reads "-0.000", also where an
   // isolated star's V0 meets its zero I0.
   caso.ligacaoCarga = TLigacaoCarga::EstrelaIsolada;
   caso.Vseq[0] = Polar(1.141, -8.86);
   caso.Monta();
   for (double v : caso.valorCalculado)
      EXPECT_FALSE(v == 0.0 && std::signbit(v));
}

struct TCasoLigacao {
   TLigacaoCarga ligacao;
   bool temV0, temI0;
   const char* texto;
   const char* tensoes;
};

class PotenciaDraws : public ::testing::TestWithParam<TCasoLigacao> {};

// Drawn cases of one connection: its zero sequence, its voltage level, the
// totals as three times the sum and Stot from Ptot and Qtot.
TEST_P(PotenciaDraws, ZeroSequenceAndTotals) {
   const TCasoLigacao& p = GetParam();
   RandSeed(77);
   int vistos = 0;
   for (int n = 0; n < 600 && vistos < 60; ++n) {
      TCasoPotencia caso;
      caso.IniciaExercicio();
      if (caso.ligacaoCarga != p.ligacao)
         continue;
      ++vistos;
      EXPECT_EQ(caso.TextoLigacao(), p.texto);
      EXPECT_EQ(caso.TextoTipoTensoes(), p.tensoes);
      EXPECT_EQ(std::abs(caso.Vseq[0]) > 0.0, p.temV0);
      EXPECT_EQ(std::abs(caso.Iseq[0]) > 0.0, p.temI0);
      const auto& v = caso.valorCalculado;
      if (!p.temI0) {
         EXPECT_EQ(v[0], 0.0);
         EXPECT_EQ(v[4], 0.0);
         EXPECT_EQ(v[8], 0.0);
      }
      // |V1| is a table value, divided by root 3 for the stars.
      const double fator = p.ligacao == TLigacaoCarga::Triangulo ? 1.0 : std::sqrt(3.0);
      const double v1 = std::abs(caso.Vseq[1]) * fator;
      EXPECT_TRUE(std::any_of(TCasoPotencia::tabTensao.begin(), TCasoPotencia::tabTensao.end(),
                              [v1](double t) { return std::fabs(t - v1) < 1e-9 * t; }))
          << v1;
      // Each sequence current within 90 degrees of its own voltage: P >= 0.
      for (int k = 0; k < 3; ++k)
         EXPECT_GE(v[k], 0.0) << k;
      EXPECT_NEAR(v[3], 3.0 * (v[0] + v[1] + v[2]), 0.005);
      EXPECT_NEAR(v[7], 3.0 * (v[4] + v[5] + v[6]), 0.005);
      EXPECT_NEAR(v[11], std::hypot(v[3], v[7]), 0.002);
      // The sum without the factor 3 is not the answer.
      EXPECT_FALSE(std::fabs(v[3] - (v[0] + v[1] + v[2])) <= 0.005 * std::fabs(v[3]));
   }
   EXPECT_GE(vistos, 20);
}

INSTANTIATE_TEST_SUITE_P(Connections, PotenciaDraws,
                         ::testing::Values(TCasoLigacao{TLigacaoCarga::Triangulo, false, false,
                                                        "Triângulo", "linha"},
                                           TCasoLigacao{TLigacaoCarga::EstrelaIsolada, true, false,
                                                        "Estrela isolada", "fase"},
                                           TCasoLigacao{TLigacaoCarga::EstrelaAterrada, true, true,
                                                        "Estrela aterrada", "fase"}));

// The record keeps its own codes of the connections, apart from
// TLigacaoCarga's values; a code it does not name is saved back as read.
TEST(CasoPotencia, ConnectionCodesInTheRecord) {
   const struct {
      int32_t codigo;
      TLigacaoCarga ligacao;
   } codigos[] = {{0, TLigacaoCarga::Triangulo},
                  {1, TLigacaoCarga::EstrelaIsolada},
                  {2, TLigacaoCarga::EstrelaAterrada}};
   for (const auto& c : codigos) {
      EXPECT_EQ(TCasoPotencia::LigacaoDoRegistro(c.codigo), c.ligacao) << c.codigo;
      EXPECT_EQ(TCasoPotencia::CodigoRegistro(c.ligacao), c.codigo) << c.codigo;
   }
   for (int32_t codigo : {-1, 3, 9, 1 << 30}) {
      EXPECT_EQ(TCasoPotencia::CodigoRegistro(TCasoPotencia::LigacaoDoRegistro(codigo)), codigo);
      for (const auto& c : codigos)
         EXPECT_NE(TCasoPotencia::LigacaoDoRegistro(codigo), c.ligacao) << codigo;
   }
}

TEST(CasoPotencia, GoldenRecordAndRoundTrip) {
   TCasoPotencia caso;
   caso.ligacaoCarga = TLigacaoCarga::EstrelaAterrada;
   caso.Iseq = {Complexo(10, -5), Complexo(100, -50), Complexo(20, 10)};
   caso.Vseq = {Complexo(1, 0.5), Complexo(7.967, 0), Complexo(-2, 1)};
   const TRegistroCaso r = caso.Registro();
   EXPECT_EQ(HexBytes(r.Bytes()),
             "02000000030000000200000020202020000000000000244000000000000014c0"
             "000000000000594000000000000049c000000000000034400000000000002440"
             "000000000000f03f000000000000e03f91ed7c3f35de1f400000000000000000"
             "00000000000000c0000000000000f03f");
   TCasoPotencia lido;
   ASSERT_TRUE(lido.LeRegistro(r));
   EXPECT_EQ(lido.ligacaoCarga, caso.ligacaoCarga);
   EXPECT_EQ(lido.Iseq, caso.Iseq);
   EXPECT_EQ(lido.Vseq, caso.Vseq);
   EXPECT_EQ(lido.Registro().Bytes(), r.Bytes());
}

// A connection outside 0..2 is taken and shown as "*".
TEST(CasoPotencia, ConnectionOutOfRangeShowsAnAsterisk) {
   TCasoPotencia caso;
   caso.Vseq = {Complexo(), Complexo(1, 0), Complexo()};
   caso.Iseq = {Complexo(), Complexo(1000, 0), Complexo()};
   TRegistroCaso registro = caso.Registro();
   registro.PutInt32(8, 9);
   TCasoPotencia lido;
   ASSERT_TRUE(lido.LeRegistro(registro));
   EXPECT_EQ(lido.TextoLigacao(), "*");
   EXPECT_EQ(lido.TextoTipoTensoes(), "*");
   EXPECT_DOUBLE_EQ(lido.valorCalculado[3], 3.0);
   // Saved back, the code is the one read.
   EXPECT_EQ(lido.Registro().Bytes(), registro.Bytes());
}

TEST(CasoPotencia, RefusedRecords) {
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const double inf = std::numeric_limits<double>::infinity();
   struct Caso {
      const char* nome;
      size_t offset;  // the double changed
      double valor;
      size_t tamanho;
      bool aceito = false;
   };
   const Caso casos[] = {
       // The same record, sound: what the others change is what refuses them.
       {"valido", 16, 1.0, 112, true}, {"nan I0", 16, nan, 112},  {"inf I2", 56, inf, 112},
       {"-inf V1", 80, -inf, 112},     {"nan V2", 104, nan, 112}, {"S estoura", 80, 1.7e308, 112},
       {"curto", 16, 1.0, 111},
   };
   for (const Caso& c : casos) {
      TCasoPotencia origem;
      origem.ligacaoCarga = TLigacaoCarga::EstrelaIsolada;
      origem.Iseq = {Complexo(0, 0), Complexo(100, 0), Complexo(5, 5)};
      origem.Vseq = {Complexo(1, 1), Complexo(2, 0), Complexo(3, 0)};
      TRegistroCaso cheio = origem.Registro();
      cheio.PutDouble(c.offset, c.valor);
      TRegistroCaso r(c.tamanho);
      for (size_t i = 0; i + 8 <= c.tamanho; i += 8)
         r.PutDouble(i, cheio.GetDouble(i));

      TCasoPotencia caso;
      caso.ligacaoCarga = TLigacaoCarga::Triangulo;
      caso.Iseq[1] = Complexo(7, 0);
      EXPECT_EQ(caso.LeRegistro(r), c.aceito) << c.nome;
      if (c.aceito)
         continue;
      EXPECT_EQ(caso.ligacaoCarga, TLigacaoCarga::Triangulo) << c.nome;
      EXPECT_EQ(caso.Iseq[1], Complexo(7, 0)) << c.nome;
   }
}

}  // namespace
