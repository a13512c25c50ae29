// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoValoresBaseImpedancias.h"

#include <cmath>

#include "CasoMod03.h"
#include "FormatoValor.h"
#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

namespace {

// Converts the int that RandomInt returns into a size_t index for the table.
template <size_t N>
double Entrada(const std::array<double, N>& tabela, int i) {
   return tabela[static_cast<size_t>(i)];
}

// From 0.8 to 1.2 times a value.
double Perto(double valor) {
   return (RandomDouble(0.4) + 0.8) * valor;
}

}  // namespace

// There are six points in zone order: the generator, T1's generator side, T1's line side, the
// line, T2's line side and T2's far side. A point outside that range reads as 0.
double TCasoValoresBaseImpedancias::TensaoPonto(int ponto) const {
   const double v[NumPontos] = {GerVnom, T1Vnom1, T1Vnom2, LinhaVnom, T2Vnom1, T2Vnom2};
   return PontoValido(ponto) ? v[ponto] : 0.0;
}

// Both sides of a transformer share its reactance and its rating, so only its rated voltage
// differs from side to side.
double TCasoValoresBaseImpedancias::ReatanciaPonto(int ponto) const {
   const double x[NumPontos] = {GerReat, T1Reat, T1Reat, LinhaReat, T2Reat, T2Reat};
   return PontoValido(ponto) ? x[ponto] : 0.0;
}

double TCasoValoresBaseImpedancias::PotenciaPonto(int ponto) const {
   const double s[NumPontos] = {GerSnom, T1Snom, T1Snom, LinhaSnom, T2Snom, T2Snom};
   return PontoValido(ponto) ? s[ponto] : 0.0;
}

// Gives each point's base voltage relative to the generator zone. Points 2–4 are scaled by T1's
// ratio, and point 5 by both ratios. With T1 at 13.8/138 (a = 10) and T2 at 138/13.8, point 5 gets
// 10·0.1 = 1. An invalid point gives 0.
double TCasoValoresBaseImpedancias::RelacaoPonto(int ponto) const {
   const double a = T1Vnom2 / T1Vnom1;
   switch (ponto) {
      case 0:
      case 1:
         return 1.0;
      case 2:
      case 3:
      case 4:
         return a;
      case 5:
         return a * (T2Vnom2 / T2Vnom1);
      default:
         return 0.0;
   }
}

void TCasoValoresBaseImpedancias::SorteiaDadosRede() {
   const int kv = -g_round_tensao_kv;
   const int mva = -g_round_snom_mva;
   GerSnom = Entrada(PotenciaNominal, RandomInt(9));
   GerVnom = Entrada(TensaoGerador, RandomInt(6));
   GerReat = Entrada(ReatanciaGerador, RandomInt(6));

   T1Snom = Perto(GerSnom);
   T1Vnom1 = Perto(GerVnom);
   // The line side from the generator side before it is rounded.
   T1Vnom2 = (RandomDouble(30.0) + 2.0) * T1Vnom1;
   T1Reat = Entrada(ReatanciaTrafo, RandomInt(5));
   // Rounding comes after the line side has been derived, so T1Vnom2 scales the unrounded T1Vnom1.
   T1Snom = RoundTo(T1Snom, mva);
   T1Vnom1 = RoundTo(T1Vnom1, kv);
   T1Vnom2 = RoundTo(T1Vnom2, kv);

   LinhaSnom = Perto(T1Snom);
   LinhaVnom = Perto(T1Vnom2);
   // The line's reactance is 0.5 to 1 times T1's reactance and is rounded to the per-unit
   // decimals.
   LinhaReat = (RandomDouble(0.5) + 0.5) * T1Reat;
   LinhaSnom = RoundTo(LinhaSnom, mva);
   LinhaVnom = RoundTo(LinhaVnom, kv);
   LinhaReat = RoundTo(LinhaReat, -g_round_imped_pu);

   T2Snom = Perto(GerSnom);
   // T2's sides follow from T1's rounded line side. Its far side ends up a fraction of its line
   // side.
   T2Vnom1 = (RandomDouble(0.8) + 0.3) * T1Vnom2;
   T2Vnom2 = (RandomDouble(0.33) + 0.17) * T2Vnom1;
   T2Reat = Entrada(ReatanciaTrafo, RandomInt(5));
   T2Snom = RoundTo(T2Snom, mva);
   T2Vnom1 = RoundTo(T2Vnom1, kv);
   T2Vnom2 = RoundTo(T2Vnom2, kv);
}

void TCasoValoresBaseImpedancias::IniciaExercicio() {
   SorteiaDadosRede();
   // Sbase is drawn between 10 and 100 MVA and kept to one decimal.
   Sbase = RoundTo(RandomDouble(90.0) + 10.0, -1);
   // PontoFixo is the point whose rated voltage is given to the student as the base, and every
   // other base follows from it.
   PontoFixo = RandomInt(5);
   CalculaRespostas();
}

void TCasoValoresBaseImpedancias::CalculaRespostas() {
   // An invalid point would make the ratio 0 and the division below meaningless, so the answers
   // are left as they were.
   if (!PontoValido(PontoFixo))
      return;
   // v0 is the generator zone's base, the fixed point's voltage divided back through its ratio.
   // With PontoFixo 3, LinhaVnom 140 and a = 10, v0 is 14 kV, so point 1 gets 14 kV and points 2–4
   // get 140 kV.
   const double v0 = TensaoPonto(PontoFixo) / RelacaoPonto(PontoFixo);
   for (int k = 0; k < NumPontos; ++k) {
      // The base voltage as the student sees it, 3 decimals, is the one the
      // per-unit value of the point is taken on.
      const double vbase = RoundTo(RelacaoPonto(k) * v0, -g_round_tensao_kv);
      const double v = TensaoPonto(k);
      // The ohms come from the equipment's own rating: V²/S times its per-unit reactance.
      const double ohm = v * v / PotenciaPonto(k) * ReatanciaPonto(k);
      valorCalculado[static_cast<size_t>(k)] = vbase;
      valorCalculado[static_cast<size_t>(6 + k)] = RoundTo(ohm, -g_round_imped_ohm);
      // The ohms are put on the system base using the rounded base voltage. For example, 50 Ω at
      // 140 kV and 100 MVA gives a base of 196 Ω and 0.2551 pu.
      valorCalculado[static_cast<size_t>(12 + k)] =
          RoundTo(ohm / (vbase * vbase / Sbase), -g_round_imped_pu);
   }
}

TRegistroCaso TCasoValoresBaseImpedancias::Registro() const {
   return CasoMod03::RegistroCompleto(*this);
}

void TCasoValoresBaseImpedancias::GravaRegistro(TRegistroCaso& registro) const {
   GravaCampos<Campos>(registro, Sbase, PontoFixo, GerSnom, GerVnom, GerReat, T1Snom, T1Vnom1,
                       T1Vnom2, T1Reat, LinhaSnom, LinhaVnom, LinhaReat, T2Snom, T2Vnom1, T2Vnom2,
                       T2Reat);
}

bool TCasoValoresBaseImpedancias::LeRegistro(const TRegistroCaso& registro) {
   return CasoMod03::LeCaso(*this, registro, [&registro](TCasoValoresBaseImpedancias& lido) {
      LeCampos<Campos>(registro, lido.Sbase, lido.PontoFixo, lido.GerSnom, lido.GerVnom,
                       lido.GerReat, lido.T1Snom, lido.T1Vnom1, lido.T1Vnom2, lido.T1Reat,
                       lido.LinhaSnom, lido.LinhaVnom, lido.LinhaReat, lido.T2Snom, lido.T2Vnom1,
                       lido.T2Vnom2, lido.T2Reat);
      // A zero Sbase, rated voltage or rated power divides in CalculaRespostas. An invalid point
      // would leave the answers stale.
      if (!PontoValido(lido.PontoFixo) || lido.Sbase == 0.0)
         return false;
      for (int k = 0; k < NumPontos; ++k)
         if (lido.TensaoPonto(k) == 0.0 || lido.PotenciaPonto(k) == 0.0)
            return false;
      lido.CalculaRespostas();
      for (int k = 0; k < NumPontos; ++k)
         // A base voltage that rounds to 0 kV would divide the per-unit value.
         if (lido.valorCalculado[static_cast<size_t>(k)] == 0.0)
            return false;
      return CasoMod03::Finitos(lido.valorCalculado) && lido.Cabe();
   });
}

std::array<CasoMod03::TLinhaExibida, TCasoValoresBaseImpedancias::numLinhas>
TCasoValoresBaseImpedancias::LinhasExibidas() {
   // Six base voltages, six reactances in ohm, six in per unit, each group
   // widened for what a network of the drawn ranges gives: ohms reach tens
   // of thousands on a line of hundreds of kV and a small rating.
   std::array<CasoMod03::TLinhaExibida, numLinhas> linhas{};
   for (size_t k = 0; k < NumPontos; ++k) {
      // The voltage rows take the first six slots, the ohm rows the next six and the per-unit rows
      // the last six.
      linhas[k] = {&g_fmt_tensao_kv, 8888.888};
      linhas[NumPontos + k] = {&g_fmt_imped_ohm, 88888.88888};
      linhas[2 * NumPontos + k] = {&g_fmt_imped_ohm, 8888.88888};
   }
   return linhas;
}

bool TCasoValoresBaseImpedancias::Cabe() const {
   // The answers are checked first, then each given datum against the format its edit uses.
   return CasoMod03::LinhasCabem(valorCalculado, LinhasExibidas()) &&
          CabemNosFormatos({{GerSnom, g_fmt_snom_mva},
                            {GerVnom, g_fmt_tensao_kv},
                            {GerReat, g_fmt_imped_pu},
                            {T1Snom, g_fmt_snom_mva},
                            {T1Vnom1, g_fmt_tensao_kv},
                            {T1Vnom2, g_fmt_tensao_kv},
                            {T1Reat, g_fmt_imped_pu},
                            {LinhaSnom, g_fmt_snom_mva},
                            {LinhaVnom, g_fmt_tensao_kv},
                            {LinhaReat, g_fmt_imped_pu},
                            {T2Snom, g_fmt_snom_mva},
                            {T2Vnom1, g_fmt_tensao_kv},
                            {T2Vnom2, g_fmt_tensao_kv},
                            {T2Reat, g_fmt_imped_pu},
                            {Sbase, g_fmt_snom_mva}});
}
