// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cases of module 3 that both a case's tests and its window's tests
// read, with no window: the worked example of the per-unit network and a
// bank of two-winding units.

#include <cstdint>

#include "TCasoTrafo2Banco.h"
#include "TCasoValoresBaseImpedancias.h"

// The network of the worked example: generator 50 MVA 13.8 kV 0.2 pu, T1
// 60 MVA 13.2/132 kV 0.08 pu, line 50 MVA 138 kV 0.1 pu, T2 40 MVA
// 138/13.8 kV 0.08 pu, 100 MVA of base; the base voltage fixed at a point.
inline TCasoValoresBaseImpedancias Exemplo(int32_t pontoFixo) {
   TCasoValoresBaseImpedancias c;
   c.Sbase = 100.0;
   c.PontoFixo = pontoFixo;
   c.GerSnom = 50.0;
   c.GerVnom = 13.8;
   c.GerReat = 0.2;
   c.T1Snom = 60.0;
   c.T1Vnom1 = 13.2;
   c.T1Vnom2 = 132.0;
   c.T1Reat = 0.08;
   c.LinhaSnom = 50.0;
   c.LinhaVnom = 138.0;
   c.LinhaReat = 0.1;
   c.T2Snom = 40.0;
   c.T2Vnom1 = 138.0;
   c.T2Vnom2 = 13.8;
   c.T2Reat = 0.08;
   c.CalculaRespostas();
   return c;
}

// A bank of two-winding units: connection, one unit's ratings and impedance.
inline TCasoTrafo2Banco CasoBanco2(int32_t ligacao, double snom, double vpri, double vsec, double r,
                                   double x) {
   TCasoTrafo2Banco caso;
   caso.ligacao = ligacao;
   caso.snomUnidade = snom;
   caso.vnomPriUnidade = vpri;
   caso.vnomSecUnidade = vsec;
   caso.resistencia = r;
   caso.reatancia = x;
   caso.CalculaRespostas();
   return caso;
}
