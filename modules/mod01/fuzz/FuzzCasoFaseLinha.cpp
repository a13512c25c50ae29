// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the two phase-and-line exercises (star voltages, delta
// currents), read through TCasoFaseLinha. What the reader promises: a
// refused record leaves the case as it was; an accepted one has a finite
// given value, derives every angle folded into (-180, 180] and every
// magnitude a number whose text is no wider than its edit's format allows,
// and saves back the same bytes.

#include <cmath>
#include <cstdint>

#include "FormatoValor.h"
#include "FuzzApoio.h"
#include "Nucleo.h"
#include "TCasoFaseLinha.h"

namespace {

void Le(TLigacaoCarga ligacao, const uint8_t* dados, size_t n) {
   TCasoFaseLinha caso(ligacao);
   const auto registro = fuzz::LeCaso(
       caso, dados, n, TCasoFaseLinha::NumModulo, caso.Submodulo(),
       [](TCasoFaseLinha& c) {
          RandSeed(1);
          c.Sorteia();
       },
       [](const TCasoFaseLinha& c) { return c.Registro(); });
   if (!registro)
      return;
   QV_PROMESSA(std::isfinite(caso.moduloFornecido) && std::isfinite(caso.faseFornecida));
   caso.Calcula();
   for (int i = 0; i < TCasoFaseLinha::NumLinhas; ++i) {
      QV_PROMESSA(std::isfinite(caso.angulo[i]));
      QV_PROMESSA(caso.angulo[i] > -180.0 - 1e-9 && caso.angulo[i] <= 180.0 + 1e-9);
      QV_PROMESSA(!std::isnan(caso.modulo[i]));
      const std::string& formato = caso.FormatoModulo();
      QV_PROMESSA(DoubleToStr(formato, caso.modulo[i]).size() <= LarguraMaisLarga(formato));
   }
   QV_PROMESSA(fuzz::MesmosCampos(*registro, caso.Registro(), TCasoFaseLinha::Campos));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   Le(TLigacaoCarga::EstrelaIsolada, dados, n);
   Le(TLigacaoCarga::Triangulo, dados, n);
   return 0;
}
