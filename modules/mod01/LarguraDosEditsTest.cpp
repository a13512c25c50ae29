// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The case readers and the edits measure a value's text alike.
#include <gtest/gtest.h>

#include <string>

#include "FormatoValor.h"
#include "Funcao.h"
#include "Globais.h"

namespace {

// The readers judge a value by the width of its format's widest text; the
// edits are sized by TextoMaisLargo: both agree on every display format.
TEST(DrawnCases, WidestTextsAgreeWithTheEdits) {
   for (const std::string* f :
        {&g_fmt_angulo_grau, &g_fmt_corrente_a, &g_fmt_corrente_ka, &g_fmt_fpot, &g_fmt_imped_ohm,
         &g_fmt_imped_pu, &g_fmt_perda_mva, &g_fmt_pot_carga_va, &g_fmt_pot_carga_mva,
         &g_fmt_snom_mva, &g_fmt_tensao_kv, &g_fmt_tensao_pu, &g_fmt_tensao_pu_5_casas,
         &g_fmt_tensao_v, &g_fmt_floating_point})
      EXPECT_EQ(LarguraMaisLarga(*f), TextoMaisLargo(*f).size()) << *f;
}

}  // namespace
