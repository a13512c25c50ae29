// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoTrafo2Banco.h"

#include <cmath>

#include "CasoMod03.h"
#include "FormatoValor.h"
#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

const std::array<double, TCasoTrafo2Banco::TamanhoTabela> TCasoTrafo2Banco::PotenciaUnidade = {
    0.4, 0.8, 1, 2, 5, 10, 25, 40, 75, 100};
const std::array<double, TCasoTrafo2Banco::TamanhoTabela> TCasoTrafo2Banco::TensaoLinha = {
    0.22, 0.38, 0.44, 0.6, 1.2, 3.8, 13.8, 22, 34.5, 69};
// The ninth entry is 19.981 kV as the exercise's tables have it (34.5 kV / √3
// would be 19.919): stored cases and the book's answers rely on it.
const std::array<double, TCasoTrafo2Banco::TamanhoTabela> TCasoTrafo2Banco::TensaoFase = {
    0.127, 0.22, 0.254, 0.346, 0.693, 2.194, 7.967, 12.701, 19.981, 39.837};

// n = 9 is the last index of the ten-entry tables.
void TCasoTrafo2Banco::IniciaExercicio() {
   const int n = TamanhoTabela - 1;
   ligacao = RandomInt(1);
   // A delta winding sits between lines, a star winding between line and neutral.
   vnomPriUnidade = (ligacao == TrianguloEstrela ? TensaoLinha : TensaoFase)[RandomInt(n)];
   // The secondary takes the other table, so a star winding always gets a phase voltage and a
   // delta winding a line voltage.
   vnomSecUnidade = (ligacao == TrianguloEstrela ? TensaoFase : TensaoLinha)[RandomInt(n)];
   snomUnidade = PotenciaUnidade[RandomInt(n)];
   CasoMod03::SorteiaImpedancia(resistencia, reatancia);
}

void TCasoTrafo2Banco::CalculaRespostas() {
   // A delta winding's voltage already is the line voltage, while a star winding's is multiplied
   // by √3. For example, a star primary of 7.967 kV gives a bank line voltage of about 13.799 kV
   // before rounding.
   const double pri = PrimarioTriangulo() ? vnomPriUnidade : Raiz3() * vnomPriUnidade;
   const double sec = PrimarioTriangulo() ? Raiz3() * vnomSecUnidade : vnomSecUnidade;
   vnomPriBanco = RoundTo(pri, -g_round_tensao_kv);
   vnomSecBanco = RoundTo(sec, -g_round_tensao_kv);
   // Three units give, for example, 25 MVA each → 75 MVA, left unrounded.
   snomBanco = 3.0 * snomUnidade;
   // On the bank's own ratings the per-unit impedance is the unit's.
   resistenciaBanco = resistencia;
   reatanciaBanco = reatancia;
   // The rows, in order, are primary and secondary line voltage, rating, resistance and reactance.
   valorCalculado = {vnomPriBanco, vnomSecBanco, snomBanco, resistenciaBanco, reatanciaBanco};
}

TRegistroCaso TCasoTrafo2Banco::Registro() const {
   return CasoMod03::RegistroCompleto(*this);
}

void TCasoTrafo2Banco::GravaRegistro(TRegistroCaso& registro) const {
   GravaCampos<Campos>(registro, ligacao, snomUnidade, vnomPriUnidade, vnomSecUnidade, resistencia,
                       reatancia);
}

bool TCasoTrafo2Banco::LeRegistro(const TRegistroCaso& registro) {
   return CasoMod03::LeCaso(*this, registro, [&registro](TCasoTrafo2Banco& lido) {
      LeCampos<Campos>(registro, lido.ligacao, lido.snomUnidade, lido.vnomPriUnidade,
                       lido.vnomSecUnidade, lido.resistencia, lido.reatancia);
      // There is no zero test here because CalculaRespostas only multiplies these values and never
      // divides by them.
      lido.CalculaRespostas();
      return CasoMod03::Finitos(lido.valorCalculado) && lido.Cabe();
   });
}

std::array<CasoMod03::TLinhaExibida, TCasoTrafo2Banco::numLinhas>
TCasoTrafo2Banco::LinhasExibidas() {
   // The impedance rows give no widest value, only their format.
   return {{{&g_fmt_tensao_kv, MaisLargoKV},
            {&g_fmt_tensao_kv, MaisLargoKV},
            {&g_fmt_snom_mva, MaisLargoMVA},
            {&g_fmt_imped_pu},
            {&g_fmt_imped_pu}}};
}

bool TCasoTrafo2Banco::Cabe() const {
   // Beyond the rows, the drawn unit data must fit the same formats, with the same widest voltage
   // and rating.
   return CasoMod03::LinhasCabem(valorCalculado, LinhasExibidas()) &&
          CabeNoFormato(vnomPriUnidade, g_fmt_tensao_kv, MaisLargoKV) &&
          CabeNoFormato(vnomSecUnidade, g_fmt_tensao_kv, MaisLargoKV) &&
          CabeNoFormato(snomUnidade, g_fmt_snom_mva, MaisLargoMVA) &&
          CabemNosFormatos({{resistencia, g_fmt_imped_pu}, {reatancia, g_fmt_imped_pu}});
}
