// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both probe libraries answer, compiled into each.

#include <memory>

#include "Complexo.h"
#include "Globais.h"
#include "Sonda.h"
#include "VTMatriz.h"

inline SondaNumerics MontaSonda() {
   std::unique_ptr<VTMatriz> m(NewObjMatrizC(3, 3, 0, nullptr, "MatrizC"));
   return {&g_toler_pu, &g_fmt_tensao_v, &g_round_tensao_v, ArgGrau(Alfa(), 1e-10),
           m ? m->PM_GetNumElementos() : -1};
}
