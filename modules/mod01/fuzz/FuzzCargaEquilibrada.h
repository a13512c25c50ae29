// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets of the two balanced-load records share: the record
// read through the case class, a refused record leaving a drawn case as it
// was, and the promises of an accepted one: finite answers, angles folded,
// the impedance as stored, and saving back the same bytes.

#include <cmath>
#include <cstdint>

#include "FuzzCaso.h"
#include "TCasoCargaEquilibrada.h"

namespace fuzz {

inline bool AnguloDobrado(double graus) {
   return std::isfinite(graus) && graus > -180.0 - 1e-9 && graus <= 180.0 + 1e-9;
}

// Reads the input as a record of the case's exercise into a drawn case; true
// when the record was accepted (the checks common to both cases done).
template <class TCaso>
bool LeCargaEquilibrada(TCaso& caso, const uint8_t* dados, size_t n) {
   const auto registro = LeCasoSorteado(caso, dados, n);
   if (!registro)
      return false;
   for (size_t i = 0; i < caso.valorCalculado.size(); ++i) {
      QV_PROMESSA(std::isfinite(caso.valorCalculado[i]));
      if (TCasoCargaEquilibrada::EhAngulo(static_cast<int>(i)))
         QV_PROMESSA(AnguloDobrado(caso.valorCalculado[i]));
   }
   QV_PROMESSA(caso.valorCalculado[0] == caso.zFase.real());
   QV_PROMESSA(caso.valorCalculado[1] == caso.zFase.imag());
   QV_PROMESSA(caso.LinhaFornecida() == 0 || caso.LinhaFornecida() == 1);
   QV_PROMESSA(MesmosCampos(*registro, caso.Registro(), TCasoCargaEquilibrada::Campos));
   return true;
}

template <size_t N>
bool Finitos(const std::array<double, N>& v) {
   for (double x : v)
      if (!std::isfinite(x))
         return false;
   return true;
}

template <size_t N>
bool Finitos(const std::array<std::complex<double>, N>& v) {
   for (const auto& z : v)
      if (!std::isfinite(z.real()) || !std::isfinite(z.imag()))
         return false;
   return true;
}

}  // namespace fuzz
