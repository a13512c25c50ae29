// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "TLigacaoWattimetros.h"

namespace {

// One coil choice and what must follow from it. It gives the connection code, whether W1 or W2
// moves, the phase index it is given, and the expected phases of W1, W2, W3 and the common point.
// Index 3 is N, and -1 marks a W3 that does not exist.
struct CasoBobina {
   const char* nome;
   int32_t ligacao;
   bool mudaW1;  // else W2
   int32_t fase;
   int32_t w1, w2, w3, comum;
};

class CoilRule : public ::testing::TestWithParam<CasoBobina> {};

// Every choice starts from the connection's defaults: W1 A, W2 B (and W3 C).
TEST_P(CoilRule, KeepsTheCoilsOnDistinctPhases) {
   const CasoBobina caso = GetParam();
   TLigacaoWattimetros w;
   w.DefinePelaLigacao(static_cast<TLigacaoCarga>(caso.ligacao));
   if (caso.mudaW1)
      w.MudaW1(caso.fase);
   else
      w.MudaW2(caso.fase);
   EXPECT_EQ(w.faseBobina[0], caso.w1);
   EXPECT_EQ(w.faseBobina[1], caso.w2);
   EXPECT_EQ(w.faseBobina[2], caso.w3);
   EXPECT_EQ(w.faseComum, caso.comum);
   // Valida must hold after every choice, even one that was refused or ignored.
   EXPECT_TRUE(w.Valida());
}

// Worked case DoisW1EmB: connection 0 starts with W1 on A(0), W2 on B(1) and the common point on
// C(2). W1 takes B, so W2 moves to A and the common point stays on C, giving 1, 0, -1, 2.
// TresW2EmARecusado leaves 0, 1, 2 and 3 as they were. Phase 3 (N) is not a coil choice, so the
// defaults stay.
INSTANTIATE_TEST_SUITE_P(Examples, CoilRule,
                         ::testing::Values(CasoBobina{"DoisW1EmB", 0, true, 1, 1, 0, -1, 2},
                                           CasoBobina{"DoisW1EmC", 0, true, 2, 2, 1, -1, 0},
                                           CasoBobina{"DoisW2EmA", 0, false, 0, 0, 2, -1, 1},
                                           CasoBobina{"DoisW2EmC", 2, false, 2, 0, 2, -1, 1},
                                           CasoBobina{"TresW1EmC", 1, true, 2, 2, 1, 0, 3},
                                           CasoBobina{"TresW1EmB", 1, true, 1, 1, 0, 2, 3},
                                           CasoBobina{"TresW2EmARecusado", 1, false, 0, 0, 1, 2, 3},
                                           CasoBobina{"TresW2EmC", 1, false, 2, 0, 2, 1, 3},
                                           CasoBobina{"FaseForaDaListaIgnorada", 0, true, 3, 0, 1,
                                                      -1, 2}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(LigacaoWattimetros, ConnectionSetsCountAndDefaults) {
   TLigacaoWattimetros w;
   // Connection 1 gives three wattmeters. The W1 move is there so the reset below has something to
   // undo.
   w.DefinePelaLigacao(static_cast<TLigacaoCarga>(1));
   w.MudaW1(2);
   EXPECT_EQ(w.numWattimetros, 3);
   // Back to the isolated star: defaults again, W3 gone, common on C.
   w.DefinePelaLigacao(static_cast<TLigacaoCarga>(0));
   EXPECT_EQ(w.numWattimetros, 2);
   EXPECT_EQ(w.faseBobina[0], 0);
   EXPECT_EQ(w.faseBobina[1], 1);
   EXPECT_EQ(w.faseBobina[2], -1);
   EXPECT_EQ(w.faseComum, 2);
   // A code outside the known connections gives no wattmeters and a connection that is not valid.
   w.DefinePelaLigacao(static_cast<TLigacaoCarga>(7));
   EXPECT_EQ(w.numWattimetros, 0);
   EXPECT_FALSE(w.Valida());
}

TEST(LigacaoWattimetros, PhaseTexts) {
   const char* textos[] = {"A", "B", "C", "N"};
   for (int32_t k = 0; k < 4; ++k) {
      EXPECT_EQ(TLigacaoWattimetros::FaseAsString(k), textos[k]);
      EXPECT_EQ(TLigacaoWattimetros::FaseAsInt(textos[k]), k);
   }
   // Indices outside 0..3 render as "!", and "!" does not parse back.
   EXPECT_EQ(TLigacaoWattimetros::FaseAsString(-1), "!");
   EXPECT_EQ(TLigacaoWattimetros::FaseAsString(4), "!");
   // Parsing ignores case, and it takes only a single letter: "" and "AB" both give -1.
   EXPECT_EQ(TLigacaoWattimetros::FaseAsInt("c"), 2);
   EXPECT_EQ(TLigacaoWattimetros::FaseAsInt("n"), 3);
   EXPECT_EQ(TLigacaoWattimetros::FaseAsInt("!"), -1);
   EXPECT_EQ(TLigacaoWattimetros::FaseAsInt(""), -1);
   EXPECT_EQ(TLigacaoWattimetros::FaseAsInt("AB"), -1);
}

}  // namespace

namespace {

// What a choice did besides, as said after it: the coils moved, the common
// point moved, why the coil is not where it was put; nothing else.
TEST(EfeitoDaEscolha, SaysWhatMovedAndWhyAChoiceWasRefused) {
   // Each case is a connection, a coil index k (0 for W1, 1 for W2), the phase chosen and the
   // expected text. Index 2 calls neither move, so w stays equal to antes and the effect is empty.
   const struct {
      const char* nome;
      int32_t ligacao;
      int k;
      int32_t fase;
      const char* efeito;
   } casos[] = {
       {"two, W1 to B", 0, 0, 1, "W2 passou para A"},
       {"two, W1 to C", 0, 0, 2, "fase comum passou para A"},
       {"two, W2 to A", 0, 1, 0, "a fase A é de W1, fase comum passou para B"},
       {"two, W2 to C", 0, 1, 2, "fase comum passou para B"},
       {"two, W1 stays", 0, 0, 0, ""},
       {"three, W1 to C", 1, 0, 2, "W3 passou para A"},
       {"three, W2 to A", 1, 1, 0, "a fase A é de W1"},
       {"three, W2 to C", 1, 1, 2, "W3 passou para B"},
       {"coil out of range", 0, 2, 1, ""},
   };
   for (const auto& c : casos) {
      SCOPED_TRACE(c.nome);
      TLigacaoWattimetros w;
      w.DefinePelaLigacao(static_cast<TLigacaoCarga>(c.ligacao));
      // Copy of the state before the choice; EfeitoDaEscolha reads the change by comparing it with
      // w.
      const TLigacaoWattimetros antes = w;
      if (c.k == 0)
         w.MudaW1(c.fase);
      else if (c.k == 1)
         w.MudaW2(c.fase);
      EXPECT_EQ(TLigacaoWattimetros::EfeitoDaEscolha(antes, w, c.k, c.fase), c.efeito);
   }
}

}  // namespace
