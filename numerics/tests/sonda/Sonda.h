// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test-only libraries that link the numerics unit and report where their
// copies of its globals live.

#include <string>

#include "qv_sonda_a_export.h"
#include "qv_sonda_b_export.h"

struct SondaNumerics {
   const double* tolerPu;
   const std::string* fmtTensaoV;
   const int* roundTensaoV;
   double argGrauAlfa;   // pulls the complex helpers into the library
   int elementosMatriz;  // pulls the matrix into the library
};

QV_SONDA_A_EXPORT SondaNumerics SondaNumericsA();
QV_SONDA_B_EXPORT SondaNumerics SondaNumericsB();
