// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the parallel transformers with mismatched bases: whatever
// the bytes, it answers at once; a record it takes has finite data without a
// zero rating or nominal voltage, finite results (a zero load is no load),
// and, having no gap, saves back to the same bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzCaso.h"
#include "Nucleo.h"
#include "TCasoChoqueBases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
   using TCaso = TCasoChoqueBases;
   TCaso caso;
   const auto registro = fuzz::LeCasoSorteado(caso, dados, tamanho);
   if (!registro)
      return 0;
   const double entrada[] = {caso.VabAplic, caso.Pcarga,   caso.Qcarga, caso.ResistT1,
                             caso.ReatT1,   caso.ResistT2, caso.ReatT2};
   for (double v : entrada)
      QV_PROMESSA(std::isfinite(v));
   for (double divisor :
        {caso.SnomT1, caso.SnomT2, caso.VnomPriT1, caso.VnomSecT1, caso.VnomPriT2, caso.VnomSecT2})
      QV_PROMESSA(std::isfinite(divisor) && divisor != 0.0);
   for (double v : caso.valorCalculado)
      QV_PROMESSA(std::isfinite(v));
   QV_PROMESSA(std::isfinite(caso.VanSecMod) && std::isfinite(caso.t));
   QV_PROMESSA(caso.delta == AngulosSequencia(caso.seqFase).estrelaTriangulo);
   QV_PROMESSA(fuzz::MesmosCampos(*registro, caso.Registro(), TCaso::Campos));
   return 0;
}
