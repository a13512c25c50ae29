// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the three-winding bank record: whatever the bytes, it
// answers at once; a record it takes has finite data and results and saves
// back to the same bytes (the record has no gap).

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzCaso.h"
#include "TCasoTrafo3Banco.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
   using TCaso = TCasoTrafo3Banco;
   TCaso caso;
   const auto registro = fuzz::LeCasoSorteado(caso, dados, tamanho);
   if (!registro)
      return 0;
   for (const TCaso::TTrio* t :
        {&caso.snomUnidade, &caso.vnomUnidade, &caso.ensaio.r, &caso.ensaio.x}) {
      for (double v : *t) {
         QV_PROMESSA(std::isfinite(v));
      }
   }
   for (double v : caso.valorCalculado) {
      QV_PROMESSA(std::isfinite(v));
   }
   QV_PROMESSA(fuzz::MesmosCampos(*registro, caso.Registro(), TCaso::Campos));
   return 0;
}
