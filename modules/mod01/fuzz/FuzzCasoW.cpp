// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the two-wattmeter exercise, read through TCasoW. What the
// reader promises: a refused record leaves the case as it was; an accepted
// one has its coils on two distinct phases of A, B, C with the voltage coils
// on the third, finite powers and phasors, a power factor within [-1, 1], a
// nature among the three, W1 + W2 = P, powers no wider than their edits'
// "%11.3f" (at most 11 characters), and saves back the same bytes.

#include <cmath>
#include <cstdint>

#include "FuzzCaso.h"
#include "Nucleo.h"
#include "TCasoW.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   TCasoW caso;
   const auto registro = fuzz::LeCasoSorteado(caso, dados, n);
   if (!registro)
      return 0;
   const auto& b = caso.faseBobina;
   QV_PROMESSA(b[0] >= 0 && b[0] <= 2 && b[1] >= 0 && b[1] <= 2 && b[0] != b[1]);
   QV_PROMESSA(caso.faseComum == 3 - b[0] - b[1]);
   for (double v : caso.valorCalculado)
      QV_PROMESSA(std::isfinite(v));
   for (int i = 0; i < 3; ++i)
      QV_PROMESSA(fuzz::Finito(caso.tensaoFase[i]) && fuzz::Finito(caso.tensaoLinha[i]) &&
                  fuzz::Finito(caso.correnteLinha[i]));
   QV_PROMESSA(caso.fatorPotencia >= -1.0 && caso.fatorPotencia <= 1.0);
   QV_PROMESSA(caso.naturezaFP == TCasoW::Resistiva || caso.naturezaFP == TCasoW::Indutiva ||
               caso.naturezaFP == TCasoW::Capacitiva);
   QV_PROMESSA(caso.W12 == caso.P);
   QV_PROMESSA(caso.S >= 0.0);
   for (double p : {caso.P, caso.Q, caso.S, caso.W1, caso.W2, caso.W12})
      QV_PROMESSA(DoubleToStr("%11.3f", p).size() <= 11);
   // The gap at bytes 12 to 15 is blank in what is saved.
   QV_PROMESSA(fuzz::MesmosCampos(*registro, caso.Registro(), TCasoW::Campos));
   return 0;
}
