// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the two-winding transformer in load: whatever the bytes, it
// answers at once; a record it takes has finite data without a zero
// divisor, finite phasors and results, the applied voltage in its given
// rows, and saves back to the same field bytes.

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>

#include "FuzzCaso.h"
#include "Nucleo.h"
#include "TCasoTrafo2Carga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
   using TCaso = TCasoTrafo2Carga;
   TCaso caso;
   const auto registro = fuzz::LeCasoSorteado(caso, dados, tamanho);
   if (!registro)
      return 0;
   const double entrada[] = {caso.Snom,   caso.VnomPri, caso.VnomSec,  caso.Resist,
                             caso.Reat,   caso.Sbase,   caso.VbasePri, caso.VbaseSec,
                             caso.Pcarga, caso.Qcarga,  caso.VabAplic};
   for (double v : entrada)
      QV_PROMESSA(std::isfinite(v));
   for (double divisor : {caso.Snom, caso.VnomSec, caso.Sbase, caso.VbasePri, caso.VbaseSec})
      QV_PROMESSA(divisor != 0.0);
   for (std::complex<double> z : {caso.Vp, caso.Vs, caso.Ip, caso.Is})
      QV_PROMESSA(fuzz::Finito(z));
   for (double v : caso.valorCalculado)
      QV_PROMESSA(std::isfinite(v));
   // The shift follows the sequence; the applied side's rows are the given voltage.
   QV_PROMESSA(caso.delta == AngulosSequencia(caso.seqFase).estrelaTriangulo);
   const auto linha = static_cast<size_t>(caso.LinhaVabAplicada());
   QV_PROMESSA(caso.valorCalculado[linha] == caso.VabAplic &&
               caso.valorCalculado[linha + 1] == 0.0);
   QV_PROMESSA(fuzz::MesmosCampos(*registro, caso.Registro(), TCaso::Campos));
   return 0;
}
