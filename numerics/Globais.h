// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Display formats (printf, '.' as decimal separator), rounding digits per kind
// of quantity, and the relative tolerance of the answer check. Every module
// library holds its own instance of each; all instances carry the same values
// and nothing changes them at run time.

#include <string>

extern std::string g_fmt_angulo_grau;
extern std::string g_fmt_corrente_a;
extern std::string g_fmt_corrente_ka;
extern std::string g_fmt_fpot;
extern std::string g_fmt_imped_ohm;
extern std::string g_fmt_imped_pu;
extern std::string g_fmt_perda_mva;
extern std::string g_fmt_pot_carga_va;
extern std::string g_fmt_pot_carga_mva;
extern std::string g_fmt_snom_mva;
extern std::string g_fmt_tensao_kv;
extern std::string g_fmt_tensao_pu;
extern std::string g_fmt_tensao_pu_5_casas;
extern std::string g_fmt_tensao_v;
extern std::string g_fmt_floating_point;

extern int g_round_angulo_grau;
extern int g_round_corrente_a;
extern int g_round_corrente_ka;
extern int g_round_fpot;
extern int g_round_imped_ohm;
extern int g_round_imped_pu;
extern int g_round_perda_mva;
extern int g_round_pot_carga_va;
extern int g_round_pot_carga_mva;
extern int g_round_snom_mva;
extern int g_round_tensao_kv;
extern int g_round_tensao_pu;
extern int g_round_tensao_pu_5_casas;
extern int g_round_tensao_v;

extern double g_toler_pu;
