// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CasoTestApoio.h"
#include "Globais.h"
#include "Nucleo.h"
#include "TCasoTrafo3Banco.h"

namespace {

using TCaso = TCasoTrafo3Banco;
using TTrio = TCaso::TTrio;

// Builds a case from rows of TCaso::Tabela: the unit voltage from row linhaTensao and the unit
// power from row linhaPotencia, so both must be valid row indices. It then computes the answers,
// so every computed field is filled before the tests read it.
TCaso Caso(int linhaTensao, int linhaPotencia, const TCaso::TEnsaios& ensaio) {
   TCaso caso;
   caso.vnomUnidade = TCaso::Tabela[static_cast<size_t>(linhaTensao)].tensao;
   caso.snomUnidade = TCaso::Tabela[static_cast<size_t>(linhaPotencia)].potencia;
   caso.ensaio = ensaio;
   caso.CalculaRespostas();
   return caso;
}

// Formats the three values of a trio with one format, so the ratings compare with the expected
// strings exactly as they are shown.
std::vector<std::string> Textos(const std::string& formato, const TTrio& trio) {
   return {DoubleToStr(formato, trio[0]), DoubleToStr(formato, trio[1]),
           DoubleToStr(formato, trio[2])};
}

// The test set used across this file: the first trio holds R and the second holds X, in the same
// order as the record stores them.
const TCaso::TEnsaios kExemplo = {{0.01, 0.012, 0.015}, {0.04, 0.05, 0.06}};

}  // namespace

// Bank ratings are taken from unit ratings: the voltage of the first winding is sqrt(3) times the
// unit's, and the power is three times the unit's. The rows are picked so that the formatted text
// lands on round values.
TEST(CasoTrafo3Banco, WorkedExamples) {
   struct Exemplo {
      int linhaTensao, linhaPotencia;
      std::vector<std::string> tensoes;
      std::vector<std::string> potencias;
   };
   const Exemplo exemplos[] = {
       // sqrt(3) x 19.9186 = 34.50003...
       {5, 0, {" 34.500", " 13.800", " 11.500"}, {" 12.0", " 10.5", "  3.0"}},
       {9, 9, {"500.000", "230.000", " 69.000"}, {"120.0", " 90.0", " 36.0"}},
       {0, 4, {"  2.300", " 34.500", "  2.300"}, {" 45.0", " 30.0", " 15.0"}},
   };
   for (const auto& e : exemplos) {
      const TCaso caso = Caso(e.linhaTensao, e.linhaPotencia, kExemplo);
      // Tags every failure in the loop with the voltage row it came from.
      SCOPED_TRACE(e.linhaTensao);
      EXPECT_EQ(Textos(g_fmt_tensao_kv, caso.vnomBanco), e.tensoes);
      EXPECT_EQ(Textos(g_fmt_snom_mva, caso.snomBanco), e.potencias);
      // neither is rounded
      EXPECT_EQ(caso.vnomBanco[0], Raiz3() * caso.vnomUnidade[0]);
      EXPECT_EQ(caso.snomBanco[1], 3.0 * caso.snomUnidade[1]);
   }
}

// Each branch of the star is half the sum of its two adjacent tests minus the opposite one. For
// example, with tests 0.01, 0.012 and 0.015, the first branch is (0.01 + 0.015 - 0.012) / 2 =
// 0.0065 and the second is (0.01 + 0.012 - 0.015) / 2 = 0.0035.
TEST(CasoTrafo3Banco, BranchesOfTheEquivalentStar) {
   struct Exemplo {
      TTrio ensaio;
      TTrio estrela;
   };
   const Exemplo exemplos[] = {
       {{0.01, 0.012, 0.015}, {0.0065, 0.0035, 0.0085}},
       {{0.04, 0.05, 0.06}, {0.025, 0.015, 0.035}},
       // a star with a negative branch is computed like any other
       {{0.01, 0.005, 0.02}, {0.0125, -0.0025, 0.0075}},
       // rounded to five decimals: (0.012345 + 0.01 - 0.011) / 2 = 0.0056725
       {{0.01, 0.011, 0.012345}, {0.00567, 0.00433, 0.00667}},
   };
   for (const auto& e : exemplos) {
      // Passing the same trio as R and X makes the two stars equal, so one expected star checks
      // both.
      TCaso caso = Caso(0, 0, {e.ensaio, e.ensaio});
      for (int k = 0; k < 3; ++k) {
         EXPECT_NEAR(caso.rEstrela[static_cast<size_t>(k)], e.estrela[static_cast<size_t>(k)],
                     1e-15)
             << e.ensaio[0] << " " << k;
         EXPECT_EQ(caso.rEstrela[static_cast<size_t>(k)],
                   RoundTo(caso.rEstrela[static_cast<size_t>(k)], -5));
         EXPECT_EQ(caso.xEstrela, caso.rEstrela);
         // Rows 6 to 8 of valorCalculado hold the R star, and rows 9 to 11 hold the X star.
         EXPECT_EQ(caso.valorCalculado[6 + static_cast<size_t>(k)], caso.rEstrela[k]);
         EXPECT_EQ(caso.valorCalculado[9 + static_cast<size_t>(k)], caso.xEstrela[k]);
      }
   }
}

// For 3000 draws from a fixed seed, the unit voltage must come from the table. Each test must lie
// in its range and carry five decimals, and both stars must come out non-negative within rounding.
TEST(CasoTrafo3Banco, DrawnCasesHaveAPositiveStar) {
   RandSeed(99);
   for (int n = 0; n < 3000; ++n) {
      TCaso caso;
      caso.IniciaExercicio();
      SCOPED_TRACE(n);
      bool daTabela = false;
      for (const auto& linha : TCaso::Tabela)
         daTabela = daTabela || linha.tensao == caso.vnomUnidade;
      ASSERT_TRUE(daTabela);
      for (int k = 0; k < 3; ++k) {
         const double r = caso.ensaio.r[static_cast<size_t>(k)];
         const double x = caso.ensaio.x[static_cast<size_t>(k)];
         ASSERT_GE(r, 0.005);
         ASSERT_LE(r, 0.02);
         ASSERT_GE(x, 0.02);
         ASSERT_LE(x, 0.08);
         ASSERT_EQ(r, RoundTo(r, -5));
         ASSERT_EQ(x, RoundTo(x, -5));
      }
      // positive before rounding; rounding the tests moves a branch by less
      // than 1e-5
      for (double ramo : TCaso::Estrela(caso.ensaio.r))
         ASSERT_GT(ramo, -1e-5);
      for (double ramo : TCaso::Estrela(caso.ensaio.x))
         ASSERT_GT(ramo, -1e-5);
   }
}

TEST(CasoTrafo3Banco, TestDrawsEndOnAnAdmissibleSet) {
   // Each try draws Rps, Xps, Rst, Xst, Rtp, Xtp; the generator answers the
   // fraction f of each bound.
   auto Tentativas = [](std::vector<double> fracoes, int& chamadas) {
      return [fracoes, &chamadas](double limite) {
         // The index wraps, so a short list of fractions repeats for every try.
         const double f = fracoes[static_cast<size_t>(chamadas) % fracoes.size()];
         ++chamadas;
         return f * limite;
      };
   };
   // one failing try (Rtp far above Rps + Rst), then an admissible one
   int chamadas = 0;
   const TCaso::TEnsaios e = TCaso::SorteiaEnsaios(
       Tentativas({0.0, 0.5, 0.0, 0.5, 1.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, chamadas));
   // Twelve calls are two tries of six draws: the first is rejected and the second is kept. With
   // every fraction at 0.5, the three tests of each quantity are equal.
   EXPECT_EQ(chamadas, 12);
   EXPECT_EQ(e.r, (TTrio{0.0125, 0.0125, 0.0125}));
   EXPECT_EQ(e.x, (TTrio{0.05, 0.05, 0.05}));

   // every try fails: the known good tests, never the last failed draw
   chamadas = 0;
   const TCaso::TEnsaios reserva =
       TCaso::SorteiaEnsaios(Tentativas({0.0, 0.0, 0.0, 0.0, 1.0, 1.0}, chamadas));
   // 6000 calls are 1000 tries of six draws. After the last rejected try, the stored reserve tests
   // are returned instead.
   EXPECT_EQ(chamadas, 6000);
   EXPECT_EQ(reserva.r, TCaso::EnsaiosReserva.r);
   EXPECT_EQ(reserva.x, TCaso::EnsaiosReserva.x);
   EXPECT_TRUE(TCaso::EstrelaPositiva(reserva));
   // The reserve tests, combined with table rows 3 and 3, must give every computed value strictly
   // positive.
   const TCaso caso = Caso(3, 3, reserva);
   for (double v : caso.valorCalculado)
      EXPECT_GT(v, 0.0);
}

TEST(CasoTrafo3Banco, RecordBytesAndRoundTrip) {
   const TCaso caso = Caso(5, 5, kExemplo);
   const std::string golden =
       "03000000"
       "03000000"  // identifiers
       "0000000000003240"
       "0000000000002840"
       "0000000000001840"  // 18, 12, 6 MVA
       "091b9e5e29eb3340"
       "029a081b9ede1f40"
       "0000000000002740"  // 19.9186, 7.9674, 11.5 kV
       "7b14ae47e17a843f"
       "fa7e6abc7493883f"
       "b81e85eb51b88e3f"  // R 0.01, 0.012, 0.015
       "7b14ae47e17aa43f"
       "9a9999999999a93f"
       "b81e85eb51b8ae3f";  // X 0.04, 0.05, 0.06
   // The record holds two little-endian int32 identifiers, followed by twelve doubles: power,
   // voltage, R and X, three of each. That makes 104 bytes.
   EXPECT_EQ(HexBytes(caso.Registro().Bytes()), golden);
   // The two int32 fields already bring the doubles to offset 8, so no space bytes pad the record.
   EXPECT_EQ(caso.Registro().Bytes().find(' '), std::string::npos);  // no gap

   TCaso lido;
   // Reading the record back must give the same bytes and the same computed values as the case
   // that wrote it.
   ASSERT_TRUE(lido.LeRegistro(caso.Registro()));
   EXPECT_EQ(lido.Registro().Bytes(), caso.Registro().Bytes());
   EXPECT_EQ(lido.valorCalculado, caso.valorCalculado);

   VerificaRegistrosSorteados<TCaso>(5, 200);
}

TEST(CasoTrafo3Banco, RecordsWithValuesThatAreNotFiniteAreRefused) {
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const double inf = std::numeric_limits<double>::infinity();
   const TCaso antes = Caso(2, 7, kExemplo);
   // Every double field, from offset 8 on, is poisoned in turn with NaN, +inf and -inf.
   for (size_t offset = 8; offset < TCaso::TamanhoRegistro; offset += 8) {
      for (double ruim : {nan, inf, -inf}) {
         TRegistroCaso registro = Caso(5, 5, kExemplo).Registro();
         registro.PutDouble(offset, ruim);
         // The read starts from a different case (rows 2 and 7), so the check below shows that a
         // refused read leaves the earlier case untouched.
         TCaso caso = antes;
         EXPECT_FALSE(caso.LeRegistro(registro)) << offset << " " << ruim;
         EXPECT_EQ(caso.Registro().Bytes(), antes.Registro().Bytes()) << offset;
      }
   }
   // finite values whose results are not: a star voltage or a branch sum
   // beyond the doubles
   TCaso caso = antes;
   TRegistroCaso registro = Caso(5, 5, kExemplo).Registro();
   // Offset 32 is the first unit voltage. 1.5e308 x sqrt(3) is about 2.6e308, which is beyond the
   // largest double.
   registro.PutDouble(32, 1.5e308);
   EXPECT_FALSE(caso.LeRegistro(registro));
   registro = Caso(5, 5, kExemplo).Registro();
   // Offsets 56 and 72 are the first and third R tests. Their sum, 3.4e308, overflows.
   registro.PutDouble(56, 1.7e308);
   registro.PutDouble(72, 1.7e308);
   EXPECT_FALSE(caso.LeRegistro(registro));
   // A record one byte short is refused as well.
   EXPECT_FALSE(caso.LeRegistro(TRegistroCaso(TCaso::TamanhoRegistro - 1)));
   EXPECT_EQ(caso.Registro().Bytes(), antes.Registro().Bytes());
}
