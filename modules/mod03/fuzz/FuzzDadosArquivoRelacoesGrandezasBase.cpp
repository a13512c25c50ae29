// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the base-quantity record: whatever the bytes, it answers at
// once; a record it takes has a known system type, finite non-zero power and
// voltage, finite derived values, and saves back to the same field bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzCaso.h"
#include "TCasoRelacoesGrandezasBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
   using TCaso = TCasoRelacoesGrandezasBase;
   TCaso caso;
   const auto registro = fuzz::LeCasoSorteado(caso, dados, tamanho);
   if (!registro)
      return 0;
   QV_PROMESSA(caso.tipoSistema == TCaso::Monofasico || caso.tipoSistema == TCaso::Trifasico);
   QV_PROMESSA(caso.sBase != 0.0 && caso.vBase != 0.0 && caso.zBase != 0.0);
   for (double v : caso.valorCalculado) {
      QV_PROMESSA(std::isfinite(v));
   }
   // Given rows are kept as stored; either outside the table gives none.
   const bool dentro = caso.linhaFornecida[0] >= 0 && caso.linhaFornecida[0] < TCaso::numLinhas &&
                       caso.linhaFornecida[1] >= 0 && caso.linhaFornecida[1] < TCaso::numLinhas;
   QV_PROMESSA(caso.TemFornecidas() == dentro);
   QV_PROMESSA(fuzz::MesmosCampos(*registro, caso.Registro(), TCaso::Campos));
   return 0;
}
