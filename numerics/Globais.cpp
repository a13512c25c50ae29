// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Globais.h"

// The formats are in place before any other static constructor of the
// library runs, so a window built during start-up already sees them. Not
// constinit: Clang 14 cannot evaluate libstdc++'s string constructor as a
// constant; the highest user initialisation priority orders them first with
// both compilers.
#define QV_FORMATO_INICIAL __attribute__((init_priority(101)))

QV_FORMATO_INICIAL std::string g_fmt_angulo_grau = "%7.2f";
QV_FORMATO_INICIAL std::string g_fmt_corrente_a = "%8.3f";
QV_FORMATO_INICIAL std::string g_fmt_corrente_ka = "%8.5f";
QV_FORMATO_INICIAL std::string g_fmt_fpot = "%7.5f";
QV_FORMATO_INICIAL std::string g_fmt_imped_ohm = "%8.5f";
QV_FORMATO_INICIAL std::string g_fmt_imped_pu = "%7.5f";
QV_FORMATO_INICIAL std::string g_fmt_perda_mva = "%10.5f";
QV_FORMATO_INICIAL std::string g_fmt_pot_carga_va = "%11.3f";
QV_FORMATO_INICIAL std::string g_fmt_pot_carga_mva = "%8.3f";
QV_FORMATO_INICIAL std::string g_fmt_snom_mva = "%5.1f";
QV_FORMATO_INICIAL std::string g_fmt_tensao_kv = "%7.3f";
QV_FORMATO_INICIAL std::string g_fmt_tensao_pu = "%5.3f";
QV_FORMATO_INICIAL std::string g_fmt_tensao_pu_5_casas = "%7.5f";
QV_FORMATO_INICIAL std::string g_fmt_tensao_v = "%10.3f";
QV_FORMATO_INICIAL std::string g_fmt_floating_point = "%11.4e";

int g_round_angulo_grau = 2;
int g_round_corrente_a = 3;
int g_round_corrente_ka = 5;
int g_round_fpot = 5;
int g_round_imped_ohm = 5;
int g_round_imped_pu = 5;
int g_round_perda_mva = 5;
int g_round_pot_carga_va = 3;
int g_round_pot_carga_mva = 3;
int g_round_snom_mva = 1;
int g_round_tensao_kv = 3;
int g_round_tensao_pu = 3;
int g_round_tensao_pu_5_casas = 5;
int g_round_tensao_v = 3;

double g_toler_pu = 0.005;
