// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the targets of the exercises' plain case classes share: the input
// read as a record of the case's own exercise into a case drawn from a fixed
// seed, with the promise of a refused record (fuzz::LeCaso). The case class
// gives NumModulo, NumSubmodulo, IniciaExercicio and its whole record,
// Registro(). Apart from FuzzApoio.h, as the draw needs QV_Nucleo.
//
//    TCasoW caso;
//    const auto registro = fuzz::LeCasoSorteado(caso, dados, n);
//    if (!registro)
//       return 0;
//    QV_PROMESSA(fuzz::MesmosCampos(*registro, caso.Registro(), TCasoW::Campos));

#include <cstddef>
#include <cstdint>
#include <optional>

#include "FuzzApoio.h"
#include "Nucleo.h"

namespace fuzz {

template <class TCaso>
std::optional<TRegistroCaso> LeCasoSorteado(TCaso& caso, const uint8_t* dados, size_t n) {
   return LeCaso(
       caso, dados, n, TCaso::NumModulo, TCaso::NumSubmodulo,
       [](TCaso& c) {
          RandSeed(1);
          c.IniciaExercicio();
       },
       [](const TCaso& c) { return c.Registro(); });
}

}  // namespace fuzz
