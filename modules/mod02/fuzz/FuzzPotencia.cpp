// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The power record, read through TCasoPotencia. What the reader promises: a
// refused record leaves the case as it was; an accepted one has finite
// sequence voltages, currents and powers, apparent powers of at least 0, and
// saves back the same bytes with the gap blank.

#include <cmath>
#include <cstdint>

#include "FuzzCaso.h"
#include "Nucleo.h"
#include "TCasoPotencia.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   TCasoPotencia caso;
   const auto registro = fuzz::LeCasoSorteado(caso, dados, n);
   if (!registro)
      return 0;
   for (size_t k = 0; k < 3; ++k)
      QV_PROMESSA(fuzz::Finito(caso.Vseq[k]) && fuzz::Finito(caso.Iseq[k]) &&
                  fuzz::Finito(caso.Sseq[k]));
   for (double v : caso.valorCalculado)
      QV_PROMESSA(std::isfinite(v));
   for (size_t i : {8u, 9u, 10u, 11u})
      QV_PROMESSA(caso.valorCalculado[i] >= 0.0);
   QV_PROMESSA(!caso.TextoLigacao().empty() && !caso.TextoTipoTensoes().empty());
   QV_PROMESSA(fuzz::MesmosCampos(*registro, caso.Registro(), TCasoPotencia::Campos));
   return 0;
}
