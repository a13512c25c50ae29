// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of the two sequence-component exercises (voltages, currents),
// read through TCasoSimetricas. What the reader promises: a refused record
// leaves the case as it was; an accepted one has a kind of 0 to 3, finite
// phasors, magnitudes and angles, every magnitude at least 0 and every angle
// within [-180, 180], and saves back the same bytes, except the third phasor
// of kinds 1 and 3, which the case recomputes.

#include <cmath>
#include <cstdint>

#include "FuzzApoio.h"
#include "Nucleo.h"
#include "TCasoSimetricas.h"

namespace fuzz {

inline int LeSimetricas(TCasoSimetricas::TGrandeza grandeza, const uint8_t* dados, size_t n) {
   TCasoSimetricas caso(grandeza);
   const auto lido = LeCaso(
       caso, dados, n, TCasoSimetricas::NumModulo, caso.Submodulo(),
       [](TCasoSimetricas& c) {
          RandSeed(1);
          c.Sorteia(true);
          c.Monta();
       },
       [](const TCasoSimetricas& c) { return c.Registro(); });
   if (!lido)
      return 0;
   const TRegistroCaso& registro = *lido;
   QV_PROMESSA(TCasoSimetricas::TipoValido(caso.grandezaFornecida));
   for (size_t i = 0; i < 3; ++i) {
      QV_PROMESSA(Finito(caso.fasorFase[i]) && Finito(caso.fasorLinha[i]) &&
                  Finito(caso.simFase[i]) && Finito(caso.simLinha[i]));
   }
   for (int linha = 0; linha < TCasoSimetricas::NumLinhas; ++linha) {
      const double m = caso.modulo[static_cast<size_t>(linha)];
      const double a = caso.angulo[static_cast<size_t>(linha)];
      QV_PROMESSA(std::isfinite(m) && m >= 0.0);
      QV_PROMESSA(std::isfinite(a) && a >= -180.0 && a <= 180.0);
   }
   QV_PROMESSA(caso.modulo[9] == 0.0 && caso.angulo[9] == 0.0);
   const TRegistroCaso gravado = caso.Registro();
   if (caso.SemSequenciaZero()) {
      // The fields up to the third phasor as read; the third one recomputed.
      constexpr size_t terceiro = TCasoSimetricas::Campos.Campo("fasorFase").offset + 2 * 16;
      QV_PROMESSA(registro.Bytes().compare(0, terceiro, gravado.Bytes(), 0, terceiro) == 0);
      QV_PROMESSA(caso.fasorFase[2] == -(caso.fasorFase[0] + caso.fasorFase[1]));
   } else {
      QV_PROMESSA(MesmosCampos(registro, gravado, TCasoSimetricas::Campos));
   }
   return 0;
}

}  // namespace fuzz
