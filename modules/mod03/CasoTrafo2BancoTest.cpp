// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "CasoTestApoio.h"
#include "Globais.h"
#include "Mod03CasoTestApoio.h"
#include "Nucleo.h"
#include "TCasoTrafo2Banco.h"

namespace {

using TCaso = TCasoTrafo2Banco;

// Exact equality, as drawn values must be table entries themselves.
bool Contem(const std::array<double, TCaso::TamanhoTabela>& tabela, double v) {
   return std::find(tabela.begin(), tabela.end(), v) != tabela.end();
}

}  // namespace

TEST(CasoTrafo2Banco, TablesAsTheExerciseGivesThem) {
   EXPECT_EQ(TCaso::TensaoFase[8], 19.981);  // not 34.5 / sqrt(3) = 19.919
   EXPECT_EQ(TCaso::TensaoFase[9], 39.837);
   EXPECT_EQ(TCaso::TensaoLinha[9], 69.0);
   EXPECT_EQ(TCaso::PotenciaUnidade[0], 0.4);
   EXPECT_EQ(TCaso::PotenciaUnidade[9], 100.0);
}

TEST(CasoTrafo2Banco, WorkedExamples) {
   struct Exemplo {
      const char* nome;
      int32_t ligacao;
      double snom, vpri, vsec;
      const char* pri;
      const char* sec;
      const char* s;
   };
   // Traced: delta-star units of 5 MVA at 13.8/7.967 kV keep 13.8 on the delta side. The star side
   // becomes 7.967 · sqrt(3) = 13.799, and the bank is 3 · 5 = 15 MVA. Star-delta units at
   // 19.981/13.8 give 19.981 · sqrt(3) = 34.608 on the primary.
   const Exemplo exemplos[] = {
       {"delta-star 13.8 / 7.967", 0, 5.0, 13.8, 7.967, " 13.800", " 13.799", " 15.0"},
       {"star-delta 19.981 / 13.8", 1, 10.0, 19.981, 13.8, " 34.608", " 13.800", " 30.0"},
       {"unit of 0.4 MVA", 1, 0.4, 0.127, 0.22, "  0.220", "  0.220", "  1.2"},
       {"widest drawn bank", 0, 100.0, 69.0, 39.837, " 69.000", " 69.000", "300.0"},
       {"connection 7 is star-delta", 7, 1.0, 7.967, 0.38, " 13.799", "  0.380", "  3.0"},
   };
   for (const auto& e : exemplos) {
      // Every example gives the units 0.0123 + j0.0456 pu, so the impedance check below is the
      // same for all.
      const TCaso caso = CasoBanco2(e.ligacao, e.snom, e.vpri, e.vsec, 0.0123, 0.0456);
      SCOPED_TRACE(e.nome);
      EXPECT_EQ(DoubleToStr(g_fmt_tensao_kv, caso.vnomPriBanco), e.pri);
      EXPECT_EQ(DoubleToStr(g_fmt_tensao_kv, caso.vnomSecBanco), e.sec);
      EXPECT_EQ(DoubleToStr(g_fmt_snom_mva, caso.snomBanco), e.s);
      // the voltages are kept to three decimals, the power unrounded
      EXPECT_EQ(caso.vnomPriBanco, RoundTo(caso.vnomPriBanco, -3));
      EXPECT_EQ(caso.snomBanco, 3.0 * e.snom);
      // on its own ratings the bank's impedance is the unit's
      EXPECT_EQ(caso.resistenciaBanco, 0.0123);
      EXPECT_EQ(caso.reatanciaBanco, 0.0456);
      const double linhas[] = {caso.vnomPriBanco, caso.vnomSecBanco, caso.snomBanco, 0.0123,
                               0.0456};
      for (int k = 0; k < TCaso::numLinhas; ++k)
         EXPECT_EQ(caso.valorCalculado[static_cast<size_t>(k)], linhas[k]) << k;
   }
   // Checks the values themselves, not just the text the column shows.
   EXPECT_DOUBLE_EQ(CasoBanco2(0, 5.0, 13.8, 7.967, 0, 0).vnomSecBanco, 13.799);
   EXPECT_DOUBLE_EQ(CasoBanco2(1, 5.0, 19.981, 13.8, 0, 0).vnomPriBanco, 34.608);
}

TEST(CasoTrafo2Banco, DrawnCasesComeFromTheTables) {
   // A fixed seed makes the connection counts checked at the end repeatable.
   RandSeed(2024);
   int ligacoes[2] = {0, 0};
   for (int n = 0; n < 3000; ++n) {
      TCaso caso;
      caso.IniciaExercicio();
      SCOPED_TRACE(n);
      ASSERT_TRUE(caso.ligacao == 0 || caso.ligacao == 1);
      ++ligacoes[caso.ligacao];
      // a delta winding takes a line voltage, a star winding a phase voltage
      const auto& tabelaPri = caso.ligacao == 0 ? TCaso::TensaoLinha : TCaso::TensaoFase;
      const auto& tabelaSec = caso.ligacao == 0 ? TCaso::TensaoFase : TCaso::TensaoLinha;
      ASSERT_TRUE(Contem(tabelaPri, caso.vnomPriUnidade));
      ASSERT_TRUE(Contem(tabelaSec, caso.vnomSecUnidade));
      ASSERT_TRUE(Contem(TCaso::PotenciaUnidade, caso.snomUnidade));
      ASSERT_GE(caso.resistencia, 0.005);
      ASSERT_LE(caso.resistencia, 0.02);
      ASSERT_GE(caso.reatancia, 0.02);
      ASSERT_LE(caso.reatancia, 0.08);
      // The drawn impedances are kept to five decimals.
      ASSERT_EQ(caso.resistencia, RoundTo(caso.resistencia, -5));
      ASSERT_EQ(caso.reatancia, RoundTo(caso.reatancia, -5));
   }
   // Of 3000 draws, each connection must take more than 1300, so neither is drawn far less often
   // than half.
   EXPECT_GT(ligacoes[0], 1300);
   EXPECT_GT(ligacoes[1], 1300);
}

TEST(CasoTrafo2Banco, RecordBytesAndRoundTrip) {
   const TCaso caso = CasoBanco2(0, 5.0, 13.8, 7.967, 0.01, 0.04);
   const std::string golden =
       "03000000"
       "02000000"  // identifiers
       "00000000"  // delta-star
       "20202020"  // gap
       "0000000000001440"
       "9a99999999992b40"
       "91ed7c3f35de1f40"  // 5 MVA, 13.8 kV, 7.967 kV
       "7b14ae47e17a843f"
       "7b14ae47e17aa43f";  // 0.01 and 0.04 pu
   EXPECT_EQ(HexBytes(caso.Registro().Bytes()), golden);

   TCaso lido;
   ASSERT_TRUE(lido.LeRegistro(caso.Registro()));
   EXPECT_EQ(lido.Registro().Bytes(), caso.Registro().Bytes());
   EXPECT_EQ(lido.valorCalculado, caso.valorCalculado);

   // a connection other than 0 and 1 is kept as it was stored
   const TCaso sete = CasoBanco2(7, 1.0, 7.967, 0.38, 0.01, 0.04);
   ASSERT_TRUE(lido.LeRegistro(sete.Registro()));
   EXPECT_EQ(lido.ligacao, 7);
   EXPECT_FALSE(lido.PrimarioTriangulo());
   EXPECT_EQ(lido.Registro().Bytes(), sete.Registro().Bytes());
}

TEST(CasoTrafo2Banco, RecordsWithValuesThatAreNotFiniteAreRefused) {
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const double inf = std::numeric_limits<double>::infinity();
   const TCaso antes = CasoBanco2(1, 25.0, 7.967, 13.8, 0.015, 0.05);
   // The five doubles of the record start after the 16 bytes of identifiers, connection and gap,
   // at offsets 16, 24, 32, 40 and 48. Each of them is spoiled in turn with NaN, +inf and -inf.
   for (size_t offset = 16; offset <= 48; offset += 8) {
      for (double ruim : {nan, inf, -inf}) {
         TRegistroCaso registro = CasoBanco2(0, 5.0, 13.8, 7.967, 0.01, 0.04).Registro();
         registro.PutDouble(offset, ruim);
         // A fresh copy of the earlier case each time, so a refused read that altered it would
         // show in the byte comparison.
         TCaso caso = antes;
         EXPECT_FALSE(caso.LeRegistro(registro)) << offset << " " << ruim;
         EXPECT_EQ(caso.Registro().Bytes(), antes.Registro().Bytes()) << offset;
      }
   }
   // finite, but the star voltage of the bank is beyond the doubles
   TCaso caso = antes;
   EXPECT_FALSE(caso.LeRegistro(CasoBanco2(1, 5.0, 1.7e308, 13.8, 0.01, 0.04).Registro()));
   // A record one byte short is refused as well, and the case keeps the bytes it had.
   EXPECT_FALSE(caso.LeRegistro(TRegistroCaso(TCaso::TamanhoRegistro - 1)));
   EXPECT_EQ(caso.Registro().Bytes(), antes.Registro().Bytes());
}
