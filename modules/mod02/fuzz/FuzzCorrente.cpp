// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The current record (sub-module 2) through the sequence-component reader.

#include "FuzzSimetricas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   return fuzz::LeSimetricas(TCasoSimetricas::TGrandeza::Corrente, dados, n);
}
