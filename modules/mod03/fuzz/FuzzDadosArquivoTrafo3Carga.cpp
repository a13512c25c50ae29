// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the three-winding transformer in load: whatever the bytes,
// it answers at once; a record it takes has finite data without a zero
// divisor, finite phasors and results, the primary's base voltage as its
// given row, and saves back to the same field bytes, the record-only
// EnrolVbase, EnrolVaplic and CargaPri included.

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>

#include "FuzzCaso.h"
#include "Nucleo.h"
#include "TCasoTrafo3Carga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
   using TCaso = TCasoTrafo3Carga;
   TCaso caso;
   const auto registro = fuzz::LeCasoSorteado(caso, dados, tamanho);
   if (!registro)
      return 0;
   for (double divisor : {caso.Sbase, caso.SnomPri, caso.VbasePri, caso.VbaseSec, caso.VbaseTer})
      QV_PROMESSA(std::isfinite(divisor) && divisor != 0.0);
   for (std::complex<double> z :
        {caso.Vp, caso.Vs, caso.Vt, caso.Ip, caso.Is, caso.It, caso.CargaPri})
      QV_PROMESSA(fuzz::Finito(z));
   for (double v : caso.valorCalculado)
      QV_PROMESSA(std::isfinite(v));
   QV_PROMESSA(caso.valorCalculado[0] == caso.VbasePri);
   QV_PROMESSA(caso.delta == AngulosSequencia(caso.seqFase).estrelaTriangulo);
   QV_PROMESSA(fuzz::MesmosCampos(*registro, caso.Registro(), TCaso::Campos));
   return 0;
}
