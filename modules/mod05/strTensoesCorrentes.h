// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of one network calculation as the network hands them to the
// results window. The arrays belong to the network (TRedeTrifasica) and stay
// valid while it lives; the results window only reads them while it fills
// its controls. Phase index 0 A, 1 B, 2 C.

#include <complex>
#include <cstdint>

#include "Nucleo.h"

struct strTensoesCorrentes {
   using Complexo = std::complex<double>;

   TLigacaoCarga ligacao = TLigacaoCarga::EstrelaIsolada;
   int32_t dimensao = 3;
   int32_t numWattimetros = 0;            // 2, 3 (0 for an unknown connection)
   const Complexo* tensoes = nullptr;     // [4] VA'N, VB'N, VC'N, VN'N; V
   const Complexo* correntes = nullptr;   // [4] IA, IB, IC, ground current; A
   const Complexo* potGeracao = nullptr;  // [3] W + j var
   const Complexo* potCarga = nullptr;    // [3]
   const Complexo* perdas = nullptr;      // [3]
   Complexo potGeracaoTotal{}, potCargaTotal{}, perdasTotal{};
   const double* wattGeracao = nullptr;  // [3] W1, W2, W3 at the generator; W
   const double* wattCarga = nullptr;    // [3] at the load
   double wattGeracaoTotal = 0.0, wattCargaTotal = 0.0;
};
