// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the star load fed with known phase voltages, read through
// TCasoEst_VI: besides the promises of FuzzCargaEquilibrada.h, every phasor
// of the diagram is finite and no accepted case has a zero impedance.

#include "FuzzCargaEquilibrada.h"
#include "TCasoEst_VI.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   TCasoEst_VI caso;
   if (!fuzz::LeCargaEquilibrada(caso, dados, n))
      return 0;
   QV_PROMESSA(caso.zFase != std::complex<double>(0.0, 0.0));
   QV_PROMESSA(std::isfinite(caso.vanMod) && std::isfinite(caso.vanFas));
   QV_PROMESSA(fuzz::Finitos(caso.tensaoFase) && fuzz::Finitos(caso.tensaoLinhaMod) &&
               fuzz::Finitos(caso.tensaoLinhaFas) && fuzz::Finitos(caso.correnteMod) &&
               fuzz::Finitos(caso.correnteFas));
   // The diagram's scales are not promised finite (2.5 times a current may
   // overflow): the phasor diagram ignores a scale that is not.
   QV_PROMESSA(caso.Conjuntos().size() == 3);
   return 0;
}
