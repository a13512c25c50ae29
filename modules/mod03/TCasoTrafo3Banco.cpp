// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoTrafo3Banco.h"

#include <cmath>
#include <tuple>

#include "CasoMod03.h"
#include "FormatoValor.h"
#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

// Each row pairs three unit powers with three winding voltages. A drawn case takes its voltages
// and its powers from two rows drawn separately, so they need not share a row.
const std::array<TCasoTrafo3Banco::TLinhaTabela, TCasoTrafo3Banco::TamanhoTabela>
    TCasoTrafo3Banco::Tabela = {{
        {{4, 3.5, 1}, {1.3279, 19.9186, 2.3}},
        {{8, 7, 2}, {2.1939, 79.6743, 2.3}},
        {{10, 8, 3}, {6.4663, 132.7906, 3.8}},
        {{12, 8, 4}, {7.9674, 2.1939, 3.8}},
        {{15, 10, 5}, {12.7017, 6.4663, 13.8}},
        {{18, 12, 6}, {19.9186, 7.9674, 11.5}},
        {{20, 15, 7}, {79.6743, 7.9674, 3.8}},
        {{25, 18, 8}, {132.7906, 12.7017, 13.8}},
        {{30, 20, 10}, {199.1858, 79.6743, 13.8}},
        {{40, 30, 12}, {288.6751, 132.7906, 69}},
    }};

// Rps 0.01, Rst 0.012, Rtp 0.015 and Xps 0.04, Xst 0.05, Xtp 0.06: every
// branch of the star positive.
const TCasoTrafo3Banco::TEnsaios TCasoTrafo3Banco::EnsaiosReserva = {{0.01, 0.012, 0.015},
                                                                     {0.04, 0.05, 0.06}};

TCasoTrafo3Banco::TTrio TCasoTrafo3Banco::Estrela(const TTrio& e) {
   return {(e[TP] + e[PS] - e[ST]) / 2.0, (e[PS] + e[ST] - e[TP]) / 2.0,
           (e[ST] + e[TP] - e[PS]) / 2.0};
}

bool TCasoTrafo3Banco::EstrelaPositiva(const TEnsaios& ensaios) {
   for (const TTrio& e : {ensaios.r, ensaios.x}) {
      for (double ramo : Estrela(e)) {
         // Written as !(ramo > 0.0) so that a NaN branch is refused along with zero and negative
         // ones.
         if (!(ramo > 0.0))
            return false;
      }
   }
   return true;
}

TCasoTrafo3Banco::TEnsaios TCasoTrafo3Banco::SorteiaEnsaios(
    const std::function<double(double)>& sorteio) {
   // Each try draws all three pairs again, so a failed try keeps nothing from the earlier ones.
   for (int n = 0; n < CasoMod03::kMaxSorteios; ++n) {
      TEnsaios e;
      for (int par : {PS, ST, TP})
         std::tie(e.r[par], e.x[par]) = CasoMod03::ImpedanciaSorteada(sorteio);
      // Positivity is tested on the unrounded draws. Rounding comes only after a try has passed.
      if (!EstrelaPositiva(e))
         continue;
      for (int par : {PS, ST, TP}) {
         e.r[par] = RoundTo(e.r[par], -g_round_imped_ohm);
         e.x[par] = RoundTo(e.x[par], -g_round_imped_ohm);
      }
      return e;
   }
   // Reached only after kMaxSorteios tries have all failed.
   return EnsaiosReserva;
}

void TCasoTrafo3Banco::IniciaExercicio() {
   // The two rows are drawn independently: one supplies the three voltages, the other the three
   // powers.
   const TLinhaTabela& linhaTensao = Tabela[RandomInt(TamanhoTabela - 1)];
   const TLinhaTabela& linhaPotencia = Tabela[RandomInt(TamanhoTabela - 1)];
   vnomUnidade = linhaTensao.tensao;
   snomUnidade = linhaPotencia.potencia;
   // RandomDouble is passed as the sorteio, so a test can pass its own sequence to SorteiaEnsaios
   // instead.
   ensaio = SorteiaEnsaios(RandomDouble);
}

void TCasoTrafo3Banco::CalculaRespostas() {
   // Primary and secondary in star, tertiary in delta.
   vnomBanco = {Raiz3() * vnomUnidade[Pri], Raiz3() * vnomUnidade[Sec], vnomUnidade[Ter]};
   for (int k = 0; k < 3; ++k)
      snomBanco[k] = 3.0 * snomUnidade[k];
   rEstrela = Estrela(ensaio.r);
   xEstrela = Estrela(ensaio.x);
   // Only the star branches are rounded. The bank voltages and powers keep full precision until
   // the window formats them.
   for (int k = 0; k < 3; ++k) {
      rEstrela[k] = RoundTo(rEstrela[k], -g_round_imped_ohm);
      xEstrela[k] = RoundTo(xEstrela[k], -g_round_imped_ohm);
   }
   // Rows 0–2 hold voltages, 3–5 powers, 6–8 branch resistances and 9–11 branch reactances, each
   // in Pri/Sec/Ter order.
   for (int k = 0; k < 3; ++k) {
      valorCalculado[k] = vnomBanco[k];
      valorCalculado[3 + k] = snomBanco[k];
      valorCalculado[6 + k] = rEstrela[k];
      valorCalculado[9 + k] = xEstrela[k];
   }
}

TRegistroCaso TCasoTrafo3Banco::Registro() const {
   return CasoMod03::RegistroCompleto(*this);
}

void TCasoTrafo3Banco::GravaRegistro(TRegistroCaso& registro) const {
   // The argument order must match Campos: snomUnidade, vnomUnidade, ensaioR, ensaioX.
   GravaCampos<Campos>(registro, snomUnidade, vnomUnidade, ensaio.r, ensaio.x);
}

bool TCasoTrafo3Banco::LeRegistro(const TRegistroCaso& registro) {
   // The lambda fills and derives the case it is handed, and returning false refuses the record. A
   // star with a branch at or below zero is not checked here.
   return CasoMod03::LeCaso(*this, registro, [&registro](TCasoTrafo3Banco& lido) {
      LeCampos<Campos>(registro, lido.snomUnidade, lido.vnomUnidade, lido.ensaio.r, lido.ensaio.x);
      lido.CalculaRespostas();
      return CasoMod03::Finitos(lido.valorCalculado) && lido.Cabe();
   });
}

std::array<CasoMod03::TLinhaExibida, TCasoTrafo3Banco::numLinhas>
TCasoTrafo3Banco::LinhasExibidas() {
   std::array<CasoMod03::TLinhaExibida, numLinhas> linhas{};
   for (size_t k = 0; k < 3; ++k) {
      // The voltage and power rows are sized for the wide sentinels. The impedance rows carry no
      // widest value, so their width comes from the format alone.
      linhas[k] = {&g_fmt_tensao_kv, MaisLargoKV};
      linhas[3 + k] = {&g_fmt_snom_mva, MaisLargoMVA};
      linhas[6 + k] = {&g_fmt_imped_ohm};
      linhas[9 + k] = {&g_fmt_imped_ohm};
   }
   return linhas;
}

bool TCasoTrafo3Banco::Cabe() const {
   if (!CasoMod03::LinhasCabem(valorCalculado, LinhasExibidas()))
      return false;
   // The given unit data shown beside the answers must fit their edits as well.
   for (size_t k = 0; k < 3; ++k)
      if (!CabeNoFormato(vnomUnidade[k], g_fmt_tensao_kv, MaisLargoKV) ||
          !CabeNoFormato(snomUnidade[k], g_fmt_snom_mva, MaisLargoMVA) ||
          !CabemNosFormatos({{ensaio.r[k], g_fmt_imped_ohm}, {ensaio.x[k], g_fmt_imped_ohm}}))
         return false;
   return true;
}
