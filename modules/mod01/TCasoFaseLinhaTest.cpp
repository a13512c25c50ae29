// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoFaseLinha.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

namespace {

using L = TLigacaoCarga;
// The voltage exercise's star; a grounded one gives the same case.
constexpr L kEstrela = L::EstrelaIsolada;

struct Exemplo {
   const char* nome;
   L ligacao;
   int seq;
   int g;
   double modulo;
   double fase;
   double moduloFase;
   double moduloLinha;
   double angulos[6];
};

const Exemplo kExemplos[] = {
    // Given VAB 380 V at 30 degrees, direct sequence.
    {"estrela_VAB", kEstrela, 0, 3, 380.0, 30.0, 219.393, 380.0, {0, -120, 120, 30, -90, 150}},
    // Given IA 10 A at 0 degrees, direct sequence.
    {"triangulo_IA", L::Triangulo, 0, 3, 10.0, 0.0, 5.774, 10.0, {30, -90, 150, 0, -120, 120}},
    // A given phase voltage: the line magnitude is root 3 times it, rounded.
    {"estrela_VAN", kEstrela, 0, 0, 100.0, 0.0, 100.0, 173.205, {0, -120, 120, 30, -90, 150}},
    // Inverse sequence: the phases turn the other way and the shift changes sign.
    {"estrela_inversa_VAN",
     kEstrela,
     1,
     0,
     100.0,
     0.0,
     100.0,
     173.205,
     {0, 120, -120, -30, 90, -150}},
    {"triangulo_inversa_IAB",
     L::Triangulo,
     1,
     0,
     10.0,
     0.0,
     10.0,
     17.321,
     {0, 120, -120, 30, 150, -90}},
    // Given VBC: phi = theta - B - A.
    {"estrela_VBC", kEstrela, 0, 4, 100.0, -90.0, 57.735, 100.0, {0, -120, 120, 30, -90, 150}},
    // Given ICA in inverse sequence: phi = theta + A.
    {"triangulo_inversa_ICA",
     L::Triangulo,
     1,
     2,
     20.0,
     0.0,
     20.0,
     34.641,
     {120, -120, 0, 150, -90, 30}},
    // A sequence value other than 0 counts as inverse.
    {"seq_7_inversa", kEstrela, 7, 0, 100.0, 0.0, 100.0, 173.205, {0, 120, -120, -30, 90, -150}},
    // A row outside 0..5 follows the rule of row 5 for the angle and that of a
    // line quantity for the magnitude; below 0 that of a phase quantity.
    {"linha_9", kEstrela, 0, 9, 100.0, 150.0, 57.735, 100.0, {0, -120, 120, 30, -90, 150}},
    {"linha_negativa", kEstrela, 0, -1, 100.0, 150.0, 100.0, 173.205, {0, -120, 120, 30, -90, 150}},
    // Angles land in (-180, 180]: 180 stays 180.
    {"angulo_180", kEstrela, 0, 0, 100.0, 180.0, 100.0, 173.205, {180, 60, -60, -150, 90, -30}},
};

void PrintTo(const Exemplo& e, std::ostream* os) {
   *os << e.nome;
}

class CaseExamples : public ::testing::TestWithParam<Exemplo> {};

TEST_P(CaseExamples, DerivesTheSixRows) {
   const Exemplo& e = GetParam();
   TCasoFaseLinha caso(e.ligacao);
   caso.seqFase = e.seq;
   caso.grandezaFornecida = e.g;
   caso.moduloFornecido = e.modulo;
   caso.faseFornecida = e.fase;
   caso.Calcula();
   EXPECT_DOUBLE_EQ(caso.moduloFase, e.moduloFase);
   EXPECT_DOUBLE_EQ(caso.moduloLinha, e.moduloLinha);
   for (int i = 0; i < 6; ++i) {
      EXPECT_DOUBLE_EQ(caso.modulo[i], i < 3 ? e.moduloFase : e.moduloLinha) << "row " << i;
      EXPECT_NEAR(caso.angulo[i], e.angulos[i], 1e-9) << "row " << i;
   }
}

INSTANTIATE_TEST_SUITE_P(Examples, CaseExamples, ::testing::ValuesIn(kExemplos),
                         [](const auto& info) { return std::string(info.param.nome); });

// A grounded star relates its voltages as an isolated one does: the same
// rows, rounding and format, and the same draw from the same seed.
TEST(CasoFaseLinha, EitherStarGivesTheSameCase) {
   for (const Exemplo& e : kExemplos) {
      if (e.ligacao == L::Triangulo)
         continue;
      TCasoFaseLinha isolada(L::EstrelaIsolada);
      TCasoFaseLinha aterrada(L::EstrelaAterrada);
      for (TCasoFaseLinha* caso : {&isolada, &aterrada}) {
         caso->seqFase = e.seq;
         caso->grandezaFornecida = e.g;
         caso->moduloFornecido = e.modulo;
         caso->faseFornecida = e.fase;
         caso->Calcula();
      }
      EXPECT_TRUE(aterrada.Estrela()) << e.nome;
      EXPECT_EQ(aterrada.FormatoModulo(), isolada.FormatoModulo()) << e.nome;
      EXPECT_EQ(aterrada.DecimaisModulo(), isolada.DecimaisModulo()) << e.nome;
      for (int i = 0; i < 6; ++i) {
         EXPECT_EQ(aterrada.modulo[i], isolada.modulo[i]) << e.nome << " row " << i;
         EXPECT_EQ(aterrada.angulo[i], isolada.angulo[i]) << e.nome << " row " << i;
      }
   }
   TCasoFaseLinha isolada(L::EstrelaIsolada);
   TCasoFaseLinha aterrada(L::EstrelaAterrada);
   RandSeed(5);
   isolada.Sorteia();
   RandSeed(5);
   aterrada.Sorteia();
   EXPECT_EQ(aterrada.moduloFornecido, isolada.moduloFornecido);
   EXPECT_EQ(aterrada.faseFornecida, isolada.faseFornecida);
   EXPECT_FALSE(TCasoFaseLinha(L::Triangulo).Estrela());
}

// Thousands of drawn cases: the draw stays in range, is rounded as shown, and
// the given row's computed values are the given ones.
TEST(CasoFaseLinha, DrawnCasesAreConsistent) {
   for (L ligacao : {kEstrela, L::Triangulo}) {
      RandSeed(12345);
      const double minimo = ligacao == kEstrela ? 100.0 : 10.0;
      const double maximo = ligacao == kEstrela ? 1000.0 : 100.0;
      TCasoFaseLinha caso(ligacao);
      for (int n = 0; n < 5000; ++n) {
         caso.Sorteia();
         ASSERT_TRUE(caso.seqFase == 0 || caso.seqFase == 1);
         ASSERT_GE(caso.grandezaFornecida, 0);
         ASSERT_LE(caso.grandezaFornecida, 5);
         ASSERT_GE(caso.moduloFornecido, minimo);
         ASSERT_LE(caso.moduloFornecido, maximo);
         ASSERT_DOUBLE_EQ(caso.moduloFornecido, RoundTo(caso.moduloFornecido, -3));
         ASSERT_GT(caso.faseFornecida, -180.0);
         ASSERT_LE(caso.faseFornecida, 180.0);
         ASSERT_NEAR(caso.faseFornecida, RoundTo(caso.faseFornecida, -2), 1e-9);
         caso.Calcula();
         const int g = caso.grandezaFornecida;
         ASSERT_DOUBLE_EQ(caso.modulo[g], caso.moduloFornecido);
         ASSERT_NEAR(caso.angulo[g], caso.faseFornecida, 1e-9);
         // Phase and line magnitudes keep the root-3 ratio up to the rounding.
         ASSERT_NEAR(caso.moduloLinha, Raiz3() * caso.moduloFase, 0.001 * Raiz3());
         for (int i = 0; i < 6; ++i) {
            ASSERT_GT(caso.angulo[i], -180.0);
            ASSERT_LE(caso.angulo[i], 180.0);
         }
      }
   }
}

TEST(CasoFaseLinha, DrawWithAFixedRow) {
   RandSeed(7);
   TCasoFaseLinha caso(L::Triangulo);
   for (int linha = 0; linha < 6; ++linha) {
      caso.SorteiaComLinha(linha);
      EXPECT_EQ(caso.grandezaFornecida, linha);
   }
}

TEST(CasoFaseLinha, RecordsWithValuesThatAreNoNumbersAreRefused) {
   TCasoFaseLinha caso(kEstrela);
   caso.seqFase = 1;
   caso.grandezaFornecida = 2;
   caso.moduloFornecido = 220.0;
   caso.faseFornecida = 10.0;
   for (double ruim : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
      for (size_t offset : {size_t{16}, size_t{24}}) {
         TRegistroCaso registro(TCasoFaseLinha::TamanhoRegistro);
         caso.GravaRegistro(registro);
         registro.PutInt32(8, 0);
         registro.PutDouble(offset, ruim);
         TCasoFaseLinha lido = caso;
         EXPECT_FALSE(lido.LeRegistro(registro));
         EXPECT_EQ(lido.seqFase, 1);
         EXPECT_EQ(lido.grandezaFornecida, 2);
         EXPECT_EQ(lido.moduloFornecido, 220.0);
         EXPECT_EQ(lido.faseFornecida, 10.0);
      }
   }
}

// A finite but huge magnitude derives an infinite line magnitude; the
// window shows it as no value (see the window tests), the case must not fail.
TEST(CasoFaseLinha, AHugeMagnitudeBreaksNothing) {
   TCasoFaseLinha caso(kEstrela);
   caso.grandezaFornecida = 0;
   caso.moduloFornecido = 1e308;
   caso.Calcula();
   EXPECT_FALSE(std::isfinite(caso.moduloLinha));
   EXPECT_EQ(caso.moduloFase, 1e308);
}

}  // namespace
