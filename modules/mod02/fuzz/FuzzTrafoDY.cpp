// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The delta-star transformer record, read through TCasoTrafoDY. What the
// reader promises: a refused record leaves the case as it was; an accepted
// one has a load kind of 0 to 2, a finite solution whose rows hold finite
// magnitudes of at least 0 and angles within [-180, 180], hidden rows at 0,
// and saves back the same bytes with the gap blank.

#include <cmath>
#include <cstdint>

#include "FuzzCaso.h"
#include "Nucleo.h"
#include "TCasoTrafoDY.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   TCasoTrafoDY caso;
   const auto registro = fuzz::LeCasoSorteado(caso, dados, n);
   if (!registro)
      return 0;
   QV_PROMESSA(TCasoTrafoDY::CargaValida(caso.tipoCarga));
   for (size_t k = 0; k < 3; ++k) {
      QV_PROMESSA(fuzz::Finito(caso.Isec[k]) && fuzz::Finito(caso.Vsec[k]) &&
                  fuzz::Finito(caso.Idelta[k]) && fuzz::Finito(caso.Ilinha[k]));
   }
   for (int linha = 0; linha < TCasoTrafoDY::numLinhas; ++linha) {
      const double m = caso.modulo[static_cast<size_t>(linha)];
      const double a = caso.angulo[static_cast<size_t>(linha)];
      QV_PROMESSA(std::isfinite(m) && m >= 0.0);
      QV_PROMESSA(std::isfinite(a) && a >= -180.0 && a <= 180.0);
      if (!caso.LinhaVisivel(linha))
         QV_PROMESSA(m == 0.0 && a == 0.0);
   }
   QV_PROMESSA(fuzz::MesmosCampos(*registro, caso.Registro(), TCasoTrafoDY::Campos));
   return 0;
}
