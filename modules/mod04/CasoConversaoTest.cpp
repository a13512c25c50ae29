// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The converter's case without a window: what a conversion writes, the
// record it saves and what it takes from a record it reads or refuses.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "CasoTestApoio.h"
#include "DadosArquivoMod04.h"
#include "RegistroDigitadoTeste.h"
#include "TCasoConversao.h"
#include "VTMatriz.h"

namespace {
using C = std::complex<double>;
constexpr int F = TConversor::Fase;
constexpr int S = TConversor::Simetricas;
constexpr int K = TConversor::Clarke;
constexpr int P = TConversor::Polar;
constexpr int R = TConversor::Retangular;

// Everything of a case a read may change: its input, its texts and the
// converter's origin and destination values.
struct TEstado {
   std::vector<int32_t> escolhas;
   TCasoConversao::Textos origem, destino;
   std::vector<C> valores;
   bool operator==(const TEstado&) const = default;
};

TEstado Estado(const TCasoConversao& caso) {
   TEstado e{{caso.sequencia, caso.matriz, caso.formaSeqD, caso.formaSeqR, caso.formaMatD,
              caso.formaMatR, caso.compD, caso.compR},
             caso.origem,
             caso.destino,
             {}};
   const TConversor& c = caso.Conversor();
   for (int i = 0; i < 3; ++i) {
      e.valores.push_back(c.vetOrigem[i]);
      e.valores.push_back(c.vetDestino[i]);
      for (int j = 0; j < 3; ++j) {
         e.valores.push_back(c.MatOrigem()->PM_GetC2(i, j));
         e.valores.push_back(c.MatDestino()->PM_GetC2(i, j));
      }
   }
   return e;
}

// The texts of the sequence, or of the matrix.
std::vector<std::string> Trecho(const TCasoConversao::Textos& textos, bool matriz) {
   const auto meio = textos.begin() + TCasoConversao::InicioMatriz;
   return matriz ? std::vector<std::string>(meio, textos.end())
                 : std::vector<std::string>(textos.begin(), meio);
}

// A case of both sections, typed and converted, whose every text is set.
void Preenche(TCasoConversao& caso) {
   caso.sequencia = caso.matriz = true;
   for (int p = 0; p < TCasoConversao::NumTextos; ++p)
      caso.origem[static_cast<size_t>(p)] = std::to_string(3 + p % 5);
   ASSERT_EQ(caso.Converte(), "");
}

// The sections switched on are converted, each in its own display forms;
// the other's destination texts stay as they were.
TEST(Mod04Caso, ConvertsOnlyTheSectionsSwitchedOn) {
   TCasoConversao caso;
   caso.destino.fill("x");
   caso.origem = {"100", "0", "100", "-120", "100", "120"};
   ASSERT_EQ(caso.Converte(), "");
   EXPECT_EQ(Trecho(caso.destino, false),
             (std::vector<std::string>{"    0.000000", "   0.00", "  100.000000", "   0.00",
                                       "    0.000000", "   0.00"}));
   EXPECT_EQ(Trecho(caso.destino, true), std::vector<std::string>(18, "x"));

   TCasoConversao matriz;
   matriz.destino.fill("x");
   matriz.sequencia = false;
   matriz.matriz = true;
   matriz.compR = K;
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         const auto p = static_cast<size_t>(TCasoConversao::PosMat(i, j));
         matriz.origem[p] = i == j ? "2" : "0.5";
         matriz.origem[p + 1] = i == j ? "5" : "1";
      }
   }
   ASSERT_EQ(matriz.Converte(), "");
   EXPECT_EQ(Trecho(matriz.destino, false), std::vector<std::string>(6, "x"));
   const char* diagonal[3][2] = {{"    3.000000", "    7.000000"},
                                 {"    1.500000", "    4.000000"},
                                 {"    1.500000", "    4.000000"}};
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         const auto p = static_cast<size_t>(TCasoConversao::PosMat(i, j));
         EXPECT_EQ(matriz.destino[p], i == j ? diagonal[i][0] : "    0.000000") << i << j;
         EXPECT_EQ(matriz.destino[p + 1], i == j ? diagonal[i][1] : "    0.000000") << i << j;
      }
   }
   // The origin is read in its form, the destination written in its own.
   TCasoConversao formas;
   formas.formaSeqD = TConversor::Retangular;
   formas.formaSeqR = TConversor::Polar;
   formas.compD = S;
   formas.compR = F;
   formas.origem = {"0", "0", "0", "2", "0", "0"};
   ASSERT_EQ(formas.Converte(), "");
   EXPECT_EQ(Trecho(formas.destino, false),
             (std::vector<std::string>{"    2.000000", "  90.00", "    2.000000", " -30.00",
                                       "    2.000000", "-150.00"}));
}

// A conversion whose result would not show whole in its edit, in the
// destination's display form, is refused with a message naming the result
// and what an edit shows; the case, texts and values, stays as it was. A
// result at the edge of what an edit shows is converted.
TEST(Mod04Caso, ResultsThatWouldNotShowWholeAreRefused) {
   const std::string limites = "que mostra valores de -999999.999999 a 9999999.999999";
   const struct {
      const char* nome;
      int compD, compR, formaR;
      bool matriz;  // the value typed in the matrix's first pair, else the sequence's
      int pares;    // typed as the first part (rectangular) of this many pairs
      const char* valor;
      const char* recusa;  // what the message says; null: converted
   } casos[] = {
       {"1e300 to symmetrical", F, S, P, false, 1, "1e300",
        "o resultado 3.33333e+299 da sequência"},
       {"the greatest whole value", S, F, R, false, 1, "9999999.999999", nullptr},
       {"one more digit", S, F, R, false, 1, "10000000", "o resultado 1e+07 da"},
       {"the least whole value", S, F, R, false, 1, "-999999.999999", nullptr},
       {"a million below zero", S, F, R, false, 1, "-1000000", "o resultado -1e+06"},
       {"a polar magnitude", S, F, P, false, 1, "-10000000", "o resultado 1e+07 da sequência"},
       {"a line voltage", F, S, P, false, 3, "13800", nullptr},
       {"overflow to infinity", F, S, P, false, 3, "1e308",
        "um resultado da sequência é grande demais para ser calculado"},
       {"the matrix", F, K, R, true, 1, "1e300", "da matriz não cabe inteiro"},
   };
   for (const auto& c : casos) {
      TCasoConversao caso;
      Preenche(caso);
      caso.compD = c.compD;
      caso.compR = c.compR;
      caso.formaSeqD = caso.formaMatD = R;
      caso.formaSeqR = caso.formaMatR = c.formaR;
      for (auto& t : caso.origem)
         t = "0";
      const int inicio = c.matriz ? TCasoConversao::InicioMatriz : 0;
      for (int k = 0; k < c.pares; ++k)
         caso.origem[static_cast<size_t>(inicio + 2 * k)] = c.valor;
      const TEstado antes = Estado(caso);
      const std::string recusa = caso.Converte();
      if (!c.recusa) {
         EXPECT_EQ(recusa, "") << c.nome;
         EXPECT_FALSE(Estado(caso) == antes) << c.nome;
         continue;
      }
      EXPECT_NE(recusa.find(c.recusa), std::string::npos) << c.nome << ": " << recusa;
      EXPECT_EQ(recusa.rfind("A conversão não foi feita", 0), 0u) << recusa;
      if (recusa.find("não cabe inteiro") != std::string::npos) {
         EXPECT_NE(recusa.find(limites), std::string::npos) << recusa;
      }
      EXPECT_TRUE(Estado(caso) == antes) << c.nome;
   }

   // A matrix too wide refuses the sequence's conversion with it.
   TCasoConversao ambos;
   Preenche(ambos);
   ambos.origem[static_cast<size_t>(TCasoConversao::PosMat(2, 1))] = "5e6";
   const TEstado antes = Estado(ambos);
   EXPECT_NE(ambos.Converte().find("da matriz"), std::string::npos);
   EXPECT_TRUE(Estado(ambos) == antes);
}

// The record of the texts as the window's save test types them: every
// origin text is saved, a switched-off section's too, in the origin's form.
TEST(Mod04Caso, SavesEveryOriginTextInItsDisplayForm) {
   TCasoConversao caso;
   caso.formaSeqD = TConversor::Retangular;
   caso.compD = K;
   caso.compR = F;
   caso.origem[0] = "1.5";
   caso.origem[1] = "-2";
   caso.origem[3] = "0.25";
   caso.origem[4] = "abc";
   caso.origem[static_cast<size_t>(TCasoConversao::PosMat(0, 0))] = "1";
   caso.origem[static_cast<size_t>(TCasoConversao::PosMat(0, 0)) + 1] = "2";
   caso.origem[static_cast<size_t>(TCasoConversao::PosMat(1, 2))] = "-3.5";
   caso.origem[static_cast<size_t>(TCasoConversao::PosMat(2, 2)) + 1] = "10";
   const TCasoConversao::Textos textos = caso.origem;
   const TRegistroCaso r = caso.GravaRegistro();
   EXPECT_EQ(HexBytes(r.Bytes()), mod04_teste::kRegistroDigitadoHex);
   EXPECT_EQ(caso.origem, textos);
   // The converter keeps what was saved, the matrix switched off too.
   EXPECT_EQ(caso.Conversor().vetOrigem[0], C(1.5, -2.0));
   EXPECT_EQ(caso.Conversor().MatOrigem()->PM_GetC2(1, 2), C(-3.5, 0.0));

   // A polar origin is saved as its rectangular parts.
   TCasoConversao polar;
   polar.origem[0] = "100";
   polar.origem[1] = "30";
   const TRegistroCaso p = polar.GravaRegistro();
   EXPECT_NEAR(p.GetDouble(40), 86.602540378, 1e-9);
   EXPECT_NEAR(p.GetDouble(48), 50.0, 1e-12);
}

// A record read: its choices as they stand, the origin texts of the sections
// switched on in the record's forms, every other text empty, and the
// converter's values of a switched-off section as they were.
TEST(Mod04Caso, ReadsTheRecordsChoicesAndTheTextsOfItsSectionsOn) {
   DadosArquivoMod04 d;
   d.sequencia = 1;
   d.formaSeqD = TConversor::Polar;
   d.formaMatD = TConversor::Retangular;
   d.compD = 1000000;
   d.compR = -7;
   d.seq[0] = {86.602540378443865, 50.0};
   d.seq[2] = {0.0, -2.0};
   d.mat[0][1] = {4.0, -1.0};
   TCasoConversao caso;
   Preenche(caso);
   caso.Conversor().MatOrigem()->PM_SetC2(0, 1, {8.0, 8.0});
   ASSERT_TRUE(caso.LeRegistro(d.MontaRegistro()));
   EXPECT_TRUE(caso.sequencia);
   EXPECT_FALSE(caso.matriz);
   EXPECT_EQ(caso.compD, 1000000);
   EXPECT_EQ(caso.compR, -7);
   EXPECT_EQ(Trecho(caso.origem, false),
             (std::vector<std::string>{"  100.000000", "  30.00", "    0.000000", "   0.00",
                                       "    2.000000", " -90.00"}));
   EXPECT_EQ(Trecho(caso.origem, true), std::vector<std::string>(18, ""));
   EXPECT_EQ(caso.destino, TCasoConversao::Textos{});
   EXPECT_EQ(caso.Conversor().vetOrigem[2], C(0.0, -2.0));
   EXPECT_EQ(caso.Conversor().MatOrigem()->PM_GetC2(0, 1), C(8.0, 8.0));

   // The matrix alone, in a form but polar: rectangular parts.
   d.sequencia = 0;
   d.matriz = 1;
   d.formaMatD = 7;
   d.seq[0] = d.seq[2] = {};
   ASSERT_TRUE(caso.LeRegistro(d.MontaRegistro()));
   EXPECT_EQ(Trecho(caso.origem, false), std::vector<std::string>(6, ""));
   const auto p = static_cast<size_t>(TCasoConversao::PosMat(0, 1));
   EXPECT_EQ(caso.origem[p], "    4.000000");
   EXPECT_EQ(caso.origem[p + 1], "   -1.000000");
   EXPECT_EQ(caso.Conversor().MatOrigem()->PM_GetC2(0, 1), C(4.0, -1.0));
   // What was read saves back as it was.
   EXPECT_EQ(caso.GravaRegistro().Bytes(), d.MontaRegistro().Bytes());
}

// A record that cannot be shown soundly leaves the whole case as it was.
TEST(Mod04Caso, RefusedRecordsLeaveTheCaseAsItWas) {
   DadosArquivoMod04 sadio;
   sadio.sequencia = sadio.matriz = 1;
   for (int i = 0; i < 3; ++i) {
      sadio.seq[i] = {1.0, 1.0};
      for (int j = 0; j < 3; ++j)
         sadio.mat[i][j] = {1.0, 1.0};
   }
   const TRegistroCaso registro = sadio.MontaRegistro();
   const struct {
      const char* motivo;
      std::vector<std::pair<size_t, double>> valores;  // offset, double
   } recusas[] = {
       {"not a number", {{40, std::numeric_limits<double>::quiet_NaN()}}},
       {"infinite matrix value", {{88 + 16 * 8, std::numeric_limits<double>::infinity()}}},
       {"largest real part", {{40, DBL_MAX}}},
       {"seven integer digits", {{40, 1e7}}},
       {"converted to eight digits", {{40, 5e6}, {56, 5e6}, {72, 5e6}}},
   };
   TCasoConversao caso;
   Preenche(caso);
   const TEstado antes = Estado(caso);
   for (const auto& r : recusas) {
      TRegistroCaso ruim = registro;
      for (const auto& [offset, valor] : r.valores)
         ruim.PutDouble(offset, valor);
      EXPECT_FALSE(caso.LeRegistro(ruim)) << r.motivo;
      EXPECT_TRUE(Estado(caso) == antes) << r.motivo;
   }
   EXPECT_FALSE(caso.LeRegistro(TRegistroCaso(DadosArquivoMod04::Tamanho - 1)));
   EXPECT_TRUE(Estado(caso) == antes);
   // The sound record is taken.
   EXPECT_TRUE(caso.LeRegistro(registro));
}

}  // namespace
