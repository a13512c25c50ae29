// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The voltage record (sub-module 1) through the sequence-component reader.

#include "FuzzSimetricas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   return fuzz::LeSimetricas(TCasoSimetricas::TGrandeza::Tensao, dados, n);
}
