// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "Nucleo.h"
#include "TCasoEst_VI.h"
#include "TCasoFaseLinha.h"
#include "TCasoTri_VI.h"
#include "TCasoW.h"

namespace {

// A reader refuses a case whose values would not show whole in their
// edits; every case the program draws, saved, must still load.
TEST(DrawnCases, EveryDrawnCaseLoadsAgain) {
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

      for (auto ligacao : {TLigacaoCarga::EstrelaIsolada, TLigacaoCarga::Triangulo}) {
         TCasoFaseLinha caso(ligacao);
         caso.Sorteia();
         TCasoFaseLinha lido(ligacao);
         EXPECT_TRUE(lido.LeRegistro(caso.Registro())) << "FaseLinha " << n;
      }
   }
}

}  // namespace
