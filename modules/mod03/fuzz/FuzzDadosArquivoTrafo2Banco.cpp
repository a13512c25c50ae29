// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the two-winding bank record: whatever the bytes, it answers
// at once; a record it takes has finite data and results and saves back to
// the same field bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzCaso.h"
#include "TCasoTrafo2Banco.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
   using TCaso = TCasoTrafo2Banco;
   TCaso caso;
   const auto registro = fuzz::LeCasoSorteado(caso, dados, tamanho);
   if (!registro)
      return 0;
   const double entrada[] = {caso.snomUnidade, caso.vnomPriUnidade, caso.vnomSecUnidade,
                             caso.resistencia, caso.reatancia};
   for (double v : entrada) {
      QV_PROMESSA(std::isfinite(v));
   }
   for (double v : caso.valorCalculado) {
      QV_PROMESSA(std::isfinite(v));
   }
   // Only connection 0 is delta-star; any other is star-delta.
   QV_PROMESSA(caso.PrimarioTriangulo() == (caso.ligacao == 0));
   QV_PROMESSA(fuzz::MesmosCampos(*registro, caso.Registro(), TCaso::Campos));
   return 0;
}
