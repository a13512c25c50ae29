// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfloat>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Nucleo.h"
#include "TCasoPotencia.h"
#include "TCasoSimetricas.h"
#include "TCasoTrafoDY.h"

namespace {

// Drawn cases, saved, load again: their values are within what the edits
// show. A record with a huge value, one too wide for its edit, or one whose
// formulas overflow is refused and leaves the case as it was.
template <class T>
void VerificaLarguras(T sorteado, const std::function<void(T&)>& sorteia,
                      const std::vector<std::pair<size_t, double>>& recusas) {
   for (int n = 0; n < 300; ++n) {
      T caso = sorteado;
      sorteia(caso);
      T lido = sorteado;
      ASSERT_TRUE(lido.LeRegistro(caso.Registro())) << n;
   }
   T caso = sorteado;
   sorteia(caso);
   const TRegistroCaso sadio = caso.Registro();
   for (const auto& [offset, valor] : recusas) {
      TRegistroCaso r = sadio;
      r.PutDouble(offset, valor);
      T lido = caso;
      EXPECT_FALSE(lido.LeRegistro(r)) << offset << " " << valor;
      EXPECT_EQ(lido.Registro().Bytes(), sadio.Bytes()) << offset << " " << valor;
   }
}

TEST(Mod02WideCases, SymmetricalComponents) {
   RandSeed(11);
   for (auto grandeza : {TCasoSimetricas::TGrandeza::Tensao, TCasoSimetricas::TGrandeza::Corrente})
      VerificaLarguras<TCasoSimetricas>(TCasoSimetricas(grandeza),
                                        [](TCasoSimetricas& c) {
                                           c.grandezaFornecida =
                                               RandomInt(TCasoSimetricas::NumTipos - 1);
                                           c.seqFase = RandomInt(1);
                                           c.SorteiaFasores();
                                           c.Monta();
                                        },
                                        {{16, DBL_MAX}, {24, 1e308}, {32, -1e308}, {40, -1e7}});
}

TEST(Mod02WideCases, PowerFromSequenceComponents) {
   RandSeed(12);
   VerificaLarguras<TCasoPotencia>(TCasoPotencia(), [](TCasoPotencia& c) { c.IniciaExercicio(); },
                                   {{16, DBL_MAX},  // a current
                                    {72, 1e308},    // a voltage
                                    {96, -1e308},
                                    {80, 1e7},    // a voltage too wide for its edit
                                    {32, 1e4}});  // a current too wide for its edit
}

TEST(Mod02WideCases, DeltaStarTransformer) {
   RandSeed(13);
   const size_t zCarga = TCasoTrafoDY::Campos.Campo("Zcarga1").offset;
   VerificaLarguras<TCasoTrafoDY>(TCasoTrafoDY(), [](TCasoTrafoDY& c) { c.IniciaExercicio(); },
                                  {{16, DBL_MAX},
                                   {24, 1e308},
                                   {48, -1e308},   // the voltage's angle, shown as read
                                   {zCarga, 1e7},  // a load too wide for its edit
                                   {zCarga + 8, -1e6}});
}

}  // namespace
