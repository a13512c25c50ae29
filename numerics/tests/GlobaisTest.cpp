// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Globais.h"

#include <gtest/gtest.h>

#include <string>

#include "sonda/Sonda.h"

namespace {

// Each case holds the address of a format global rather than a copy, so the table reads the very
// object the program uses.
struct CasoFormato {
   const std::string* global;
   const char* valor;
};

// Each format global must hold exactly its printf-style text; a change to any one shows here with
// the name of the case that differs.
TEST(Globais, FormatsHoldTheirTexts) {
   const CasoFormato casos[] = {
       {&g_fmt_angulo_grau, "%7.2f"},       {&g_fmt_corrente_a, "%8.3f"},
       {&g_fmt_corrente_ka, "%8.5f"},       {&g_fmt_fpot, "%7.5f"},
       {&g_fmt_imped_ohm, "%8.5f"},         {&g_fmt_imped_pu, "%7.5f"},
       {&g_fmt_perda_mva, "%10.5f"},        {&g_fmt_pot_carga_va, "%11.3f"},
       {&g_fmt_pot_carga_mva, "%8.3f"},     {&g_fmt_snom_mva, "%5.1f"},
       {&g_fmt_tensao_kv, "%7.3f"},         {&g_fmt_tensao_pu, "%5.3f"},
       {&g_fmt_tensao_pu_5_casas, "%7.5f"}, {&g_fmt_tensao_v, "%10.3f"},
       {&g_fmt_floating_point, "%11.4e"},
   };
   for (const CasoFormato& c : casos)
      EXPECT_EQ(*c.global, c.valor);
}

// The rounding globals are ints paired with their digit counts in the same way; the per-unit
// tolerance is checked on its own because it is a double.
TEST(Globais, RoundingDigitsAndTolerance) {
   const std::pair<const int*, int> casos[] = {
       {&g_round_angulo_grau, 2},       {&g_round_corrente_a, 3},
       {&g_round_corrente_ka, 5},       {&g_round_fpot, 5},
       {&g_round_imped_ohm, 5},         {&g_round_imped_pu, 5},
       {&g_round_perda_mva, 5},         {&g_round_pot_carga_va, 3},
       {&g_round_pot_carga_mva, 3},     {&g_round_snom_mva, 1},
       {&g_round_tensao_kv, 3},         {&g_round_tensao_pu, 3},
       {&g_round_tensao_pu_5_casas, 5}, {&g_round_tensao_v, 3},
   };
   for (const auto& [global, valor] : casos)
      EXPECT_EQ(*global, valor);
   EXPECT_DOUBLE_EQ(g_toler_pu, 0.005);
}

// Two shared libraries that link the unit each hold instances of their own,
// with the same values, and neither binds to the program's.
TEST(Globais, EachSharedLibraryHoldsItsOwnInstances) {
   // Each probe returns addresses and values taken inside its own library.
   const SondaNumerics a = SondaNumericsA();
   const SondaNumerics b = SondaNumericsB();
   // Unequal addresses show that each library holds a separate copy; the next two checks show that
   // neither copy is the test program's own global.
   EXPECT_NE(a.tolerPu, b.tolerPu);
   EXPECT_NE(a.fmtTensaoV, b.fmtTensaoV);
   EXPECT_NE(a.roundTensaoV, b.roundTensaoV);
   EXPECT_NE(a.tolerPu, &g_toler_pu);
   EXPECT_NE(b.fmtTensaoV, &g_fmt_tensao_v);

   // Separate copies must still agree: every value read through each probe's pointers matches the
   // constants checked in the tests above.
   for (const SondaNumerics& s : {a, b}) {
      EXPECT_DOUBLE_EQ(*s.tolerPu, 0.005);
      EXPECT_EQ(*s.fmtTensaoV, "%10.3f");
      EXPECT_EQ(*s.roundTensaoV, 3);
      EXPECT_DOUBLE_EQ(s.argGrauAlfa, 120.0);
      EXPECT_EQ(s.elementosMatriz, 9);
   }
}

}  // namespace
