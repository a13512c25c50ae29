// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the delta load fed with known phase currents, read through
// TCasoTri_VI: besides the promises of FuzzCargaEquilibrada.h, every phasor
// of the diagram is finite.

#include "FuzzCargaEquilibrada.h"
#include "TCasoTri_VI.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   TCasoTri_VI caso;
   if (!fuzz::LeCargaEquilibrada(caso, dados, n))
      return 0;
   QV_PROMESSA(std::isfinite(caso.iabMod) && std::isfinite(caso.iabFas));
   QV_PROMESSA(fuzz::Finitos(caso.correnteFase) && fuzz::Finitos(caso.correnteLinhaMod) &&
               fuzz::Finitos(caso.correnteLinhaFas) && fuzz::Finitos(caso.tensaoMod) &&
               fuzz::Finitos(caso.tensaoFas));
   // The diagram's scales are not promised finite (2.5 times a current may
   // overflow): the phasor diagram ignores a scale that is not.
   QV_PROMESSA(caso.Conjuntos().size() == 3);
   return 0;
}
