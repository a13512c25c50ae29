// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the network-bases record: whatever the bytes, it answers at
// once; a record it takes has a fixed point on the network, finite data
// without a zero divisor, finite results, and saves back to the same field
// bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzCaso.h"
#include "TCasoValoresBaseImpedancias.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
   using TCaso = TCasoValoresBaseImpedancias;
   TCaso caso;
   const auto registro = fuzz::LeCasoSorteado(caso, dados, tamanho);
   if (!registro)
      return 0;
   QV_PROMESSA(TCaso::PontoValido(caso.PontoFixo));
   QV_PROMESSA(std::isfinite(caso.Sbase) && caso.Sbase != 0.0);
   for (int k = 0; k < TCaso::NumPontos; ++k) {
      const double entrada[] = {caso.TensaoPonto(k), caso.ReatanciaPonto(k), caso.PotenciaPonto(k)};
      for (double v : entrada)
         QV_PROMESSA(std::isfinite(v));
      QV_PROMESSA(caso.TensaoPonto(k) != 0.0 && caso.PotenciaPonto(k) != 0.0);
      // A base voltage that divides the per-unit value is never 0.
      QV_PROMESSA(caso.valorCalculado[static_cast<size_t>(k)] != 0.0);
   }
   for (double v : caso.valorCalculado)
      QV_PROMESSA(std::isfinite(v));
   QV_PROMESSA(fuzz::MesmosCampos(*registro, caso.Registro(), TCaso::Campos));
   return 0;
}
