// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "CasoTestApoio.h"
#include "Globais.h"
#include "Nucleo.h"
#include "TCasoRelacoesGrandezasBase.h"

namespace {

using TCaso = TCasoRelacoesGrandezasBase;

// Builds a case from its system type, base power and base voltage only. It then computes the
// derived values, as the reading of a record would.
TCaso Caso(int32_t tipo, double s, double v) {
   TCaso caso;
   caso.tipoSistema = tipo;
   caso.sBase = s;
   caso.vBase = v;
   caso.CalculaGrandezasDerivadas();
   return caso;
}

// The text the window's column shows, so the expected strings below include its leading space and
// four-decimal mantissa.
std::string Texto(double v) {
   return DoubleToStr(g_fmt_floating_point, v);
}

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(CasoRelacoesGrandezasBase, WorkedExamplesAsTheColumnShowsThem) {
   struct Exemplo {
      int32_t tipo;
      double s, v;
      const char* i;
      const char* z;
      const char* y;
   };
   // Traced: a three-phase case of 1e5 VA at 1e3 V gives I = 1e5 / (sqrt(3) · 1e3) = 57.735, Z =
   // 1e6 / 1e5 = 10 and Y = 0.1. A single-phase case gives I = S / V = 100 with the same Z and Y.
   const Exemplo exemplos[] = {
       {1, 1e5, 1e3, " 5.7735e+01", " 1.0000e+01", " 1.0000e-01"},
       {0, 1e5, 1e3, " 1.0000e+02", " 1.0000e+01", " 1.0000e-01"},
       {1, 1e8, 5e5, " 1.1547e+02", " 2.5000e+03", " 4.0000e-04"},
       {0, 1e3, 10.0, " 1.0000e+02", " 1.0000e-01", " 1.0000e+01"},
   };
   for (const auto& e : exemplos) {
      const TCaso caso = Caso(e.tipo, e.s, e.v);
      SCOPED_TRACE(std::to_string(e.tipo) + " " + std::to_string(e.s));
      EXPECT_EQ(Texto(caso.iBase), e.i);
      EXPECT_EQ(Texto(caso.zBase), e.z);
      EXPECT_EQ(Texto(caso.yBase), e.y);
      // The computed column holds the rows in this order: S, V, I, Z, Y.
      const double linhas[] = {caso.sBase, caso.vBase, caso.iBase, caso.zBase, caso.yBase};
      for (int k = 0; k < TCaso::numLinhas; ++k)
         EXPECT_EQ(caso.valorCalculado[static_cast<size_t>(k)], linhas[k]) << k;
   }
}

TEST(CasoRelacoesGrandezasBase, ValuesAreRoundedWhenComputed) {
   // 1 kV on 700 kVA: the impedance 1.428571... is kept as 1.4286, and the
   // admittance comes from that, 0.69999 rather than 0.7.
   const TCaso caso = Caso(1, 7e5, 1e3);
   EXPECT_EQ(caso.zBase, 1.4286);
   EXPECT_EQ(caso.yBase, 0.69999);
   EXPECT_EQ(caso.iBase, 404.15);  // 700 / sqrt(3) = 404.145...
}

TEST(CasoRelacoesGrandezasBase, DrawnCasesFollowTheRules) {
   // A fixed seed makes the counts checked at the end repeatable.
   RandSeed(4242);
   std::set<std::pair<int32_t, int32_t>> pares;
   int trifasicos = 0;
   for (int n = 0; n < 4000; ++n) {
      TCaso caso;
      caso.IniciaExercicio();
      SCOPED_TRACE(n);
      ASSERT_TRUE(caso.tipoSistema == 0 || caso.tipoSistema == 1);
      trifasicos += caso.tipoSistema;
      ASSERT_TRUE(TCaso::ParValido(caso.linhaFornecida[0], caso.linhaFornecida[1]));
      pares.insert({caso.linhaFornecida[0], caso.linhaFornecida[1]});
      ASSERT_GE(caso.sBase, 1e3);
      ASSERT_LE(caso.sBase, 1e8);
      ASSERT_GE(caso.vBase, 10.0);
      ASSERT_LE(caso.vBase, 5e5);
      // five significant digits, as "%11.4e" shows them
      ASSERT_EQ(RoundToString(caso.sBase, "%11.4e"), caso.sBase);
      ASSERT_EQ(RoundToString(caso.vBase, "%11.4e"), caso.vBase);
      caso.CalculaGrandezasDerivadas();
      for (double v : caso.valorCalculado) {
         ASSERT_TRUE(std::isfinite(v));
         ASSERT_GT(v, 0.0);
      }
   }
   // every admissible ordered pair occurs: 5 x 4 minus (3, 4) and (4, 3)
   EXPECT_EQ(pares.size(), 18u);
   // With 4000 draws, the count of three-phase cases must fall within 200 of half.
   EXPECT_GT(trifasicos, 1800);
   EXPECT_LT(trifasicos, 2200);
}

TEST(CasoRelacoesGrandezasBase, SecondGivenRowNeverBreaksTheRule) {
   for (int32_t primeira = 0; primeira < 5; ++primeira) {
      // a generator that keeps answering what the rule refuses
      const int32_t recusada = primeira == 3 ? 4 : (primeira == 4 ? 3 : primeira);
      int sorteios = 0;
      // The callback must be asked for a row among 4 others. The lambda alternates between two
      // refused answers, so the draw runs to its limit of 1000 and must then fall back to an
      // admissible row.
      const int32_t segunda = TCaso::SorteiaSegundaFornecida(primeira, [&](int n) {
         EXPECT_EQ(n, 4);
         ++sorteios;
         return sorteios % 2 ? primeira : recusada;
      });
      EXPECT_EQ(sorteios, 1000) << primeira;
      EXPECT_TRUE(TCaso::ParValido(primeira, segunda)) << primeira << " " << segunda;

      // the first admissible draw is taken
      sorteios = 0;
      // A row that is neither primeira nor its forbidden partner: row 1 when primeira is 2, row 2
      // otherwise. Only the third answer gives it.
      const int32_t outra = primeira == 2 ? 1 : 2;
      EXPECT_EQ(TCaso::SorteiaSegundaFornecida(
                    primeira, [&](int) { return ++sorteios < 3 ? primeira : outra; }),
                outra);
      EXPECT_EQ(sorteios, 3);
   }
}

TEST(CasoRelacoesGrandezasBase, AdmissiblePairs) {
   // Covers -1 and 5 so that rows just outside 0 to 4 are checked as refused.
   for (int32_t a = -1; a <= 5; ++a) {
      for (int32_t b = -1; b <= 5; ++b) {
         const bool dentro = a >= 0 && a <= 4 && b >= 0 && b <= 4;
         const bool zy = (a == 3 && b == 4) || (a == 4 && b == 3);
         EXPECT_EQ(TCaso::ParValido(a, b), dentro && a != b && !zy) << a << " " << b;
      }
   }
}

TEST(CasoRelacoesGrandezasBase, RecordBytesAndRoundTrip) {
   TCaso caso = Caso(1, 1e5, 1e3);
   // Rows 0 and 1 are power and voltage, the pair the golden bytes record.
   caso.linhaFornecida = {0, 1};
   const std::string golden =
       "03000000"
       "01000000"  // identifiers
       "01000000"  // three-phase
       "00000000"
       "01000000"  // given rows: power and voltage
       "20202020"  // gap
       "00000000006af840"
       "0000000000408f40";  // 1e5 VA, 1e3 V
   EXPECT_EQ(HexBytes(caso.Registro().Bytes()), golden);

   TCaso lido;
   ASSERT_TRUE(lido.LeRegistro(caso.Registro()));
   // Reading recomputes the derived values, so equal computed rows show that nothing read was
   // lost.
   EXPECT_EQ(lido.Registro().Bytes(), caso.Registro().Bytes());
   EXPECT_EQ(lido.valorCalculado, caso.valorCalculado);

   VerificaRegistrosSorteados<TCaso>(77, 200);
}

TEST(CasoRelacoesGrandezasBase, RecordsThatCannotBeShownAreRefused) {
   struct Recusa {
      const char* motivo;
      int32_t tipo;
      double s, v;
   };
   const Recusa recusas[] = {
       {"system type 2", 2, 1e5, 1e3},
       {"system type -1", -1, 1e5, 1e3},
       {"zero power", 1, 0.0, 1e3},
       {"zero voltage", 0, 1e5, 0.0},
       {"negative zero voltage", 0, 1e5, -0.0},
       {"power not a number", 1, kNan, 1e3},
       {"infinite voltage", 1, 1e5, kInf},
       {"impedance that rounds to zero", 0, 1e5, 1e-200},
       {"voltage squared beyond the doubles", 0, 1e5, 1e200},
   };
   // A valid case that differs from every refused one, so a refused read that changed it would
   // show.
   const TCaso antes = Caso(1, 2e4, 380.0);
   for (const auto& r : recusas) {
      VerificaRecusado(antes, Caso(r.tipo, r.s, r.v).Registro(), r.motivo);
   }
   TCaso caso = antes;
   // One byte short of the record's size is refused before any field is read.
   TRegistroCaso curto(TCaso::TamanhoRegistro - 1);
   EXPECT_FALSE(caso.LeRegistro(curto));
}

TEST(CasoRelacoesGrandezasBase, GivenRowsOfAFileAreTakenAsTheyStand) {
   // These pairs cover the same row twice, the forbidden pair 3 and 4, and rows out of range. A
   // file's rows are kept even so; only TemFornecidas tells whether both lie in 0 to 4.
   const std::pair<int32_t, int32_t> pares[] = {{2, 2}, {3, 4}, {0, 5}, {-1, 1}, {7, 9}};
   for (const auto& [a, b] : pares) {
      TCaso origem = Caso(0, 5e3, 220.0);
      origem.linhaFornecida = {a, b};
      TCaso caso;
      ASSERT_TRUE(caso.LeRegistro(origem.Registro())) << a << " " << b;
      EXPECT_EQ(caso.linhaFornecida[0], a);
      EXPECT_EQ(caso.linhaFornecida[1], b);
      const bool dentro = a >= 0 && a <= 4 && b >= 0 && b <= 4;
      EXPECT_EQ(caso.TemFornecidas(), dentro) << a << " " << b;
   }
}
