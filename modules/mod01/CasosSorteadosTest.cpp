// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "FormatoValor.h"
#include "Funcao.h"
#include "Globais.h"
#include "TCasoEst_VI.h"
#include "TCasoFaseLinha.h"
#include "TCasoTri_VI.h"
#include "TCasoW.h"

namespace {

// A reader refuses a case whose values would not show whole in their
// edits; every case the program draws, saved, must still load.
TEST(CasosSorteados, EveryDrawnCaseLoadsAgain) {
   RandSeed(2026);
   for (int n = 0; n < 300; ++n) {
      TCasoW w;
      w.IniciaExercicio();
      TCasoW wLido;
      EXPECT_TRUE(wLido.LeRegistro(w.Registro())) << "W " << n;

      TCasoEst_VI estrela;
      estrela.IniciaExercicio();
      TCasoEst_VI estrelaLida;
      EXPECT_TRUE(estrelaLida.LeRegistro(estrela.Registro())) << "Est_VI " << n;

      TCasoTri_VI triangulo;
      triangulo.IniciaExercicio();
      TCasoTri_VI trianguloLido;
      EXPECT_TRUE(trianguloLido.LeRegistro(triangulo.Registro())) << "Tri_VI " << n;

      for (auto ligacao :
           {TCasoFaseLinha::TLigacao::Estrela, TCasoFaseLinha::TLigacao::Triangulo}) {
         TCasoFaseLinha caso(ligacao);
         caso.Sorteia();
         TRegistroCaso r(TCasoFaseLinha::TamanhoRegistro);
         caso.GravaRegistro(r);
         TCasoFaseLinha lido(ligacao);
         EXPECT_TRUE(lido.LeRegistro(r)) << "FaseLinha " << n;
      }
   }
}

// The readers judge a value by the width of its format's widest text; the
// edits are sized by TextoMaisLargo: both agree on every display format.
TEST(CasosSorteados, WidestTextsAgreeWithTheEdits) {
   for (const std::string* f :
        {&g_fmt_angulo_grau, &g_fmt_corrente_a, &g_fmt_corrente_ka, &g_fmt_fpot, &g_fmt_imped_ohm,
         &g_fmt_imped_pu, &g_fmt_perda_mva, &g_fmt_pot_carga_va, &g_fmt_pot_carga_mva,
         &g_fmt_snom_mva, &g_fmt_tensao_kv, &g_fmt_tensao_pu, &g_fmt_tensao_pu_5_casas,
         &g_fmt_tensao_v, &g_fmt_floating_point})
      EXPECT_EQ(LarguraMaisLarga(*f), TextoMaisLargo(*f).size()) << *f;
}

}  // namespace
