// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoTrafo2Carga.h"

#include <cmath>

#include "CasoMod03.h"
#include "Complexo.h"
#include "FormatoValor.h"
#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

using CasoMod03::kTol;
using CasoMod03::Unitario;

// Draws an index for the secondary voltage that differs from the primary's. The range test also
// refuses a draw outside the table.
int TCasoTrafo2Carga::SorteiaIndiceSecundario(int indicePrimario,
                                              const std::function<int(int)>& sorteio) {
   const int n = static_cast<int>(TensaoNominal.size());
   for (int k = 0; k < CasoMod03::kMaxSorteios; ++k) {
      const int j = sorteio(n - 1);
      if (j != indicePrimario && j >= 0 && j < n)
         return j;
   }
   // After every draw fails, the next index is taken, wrapping at the end. For example, a primary
   // at the last index gives 0.
   return (indicePrimario + 1) % n;
}

void TCasoTrafo2Carga::SorteiaDadosTransformador() {
   Ligacao = RandomInt(1);
   Snom = PotenciaNominal[static_cast<size_t>(RandomInt(10))];
   const int i = RandomInt(12);
   VnomPri = TensaoNominal[static_cast<size_t>(i)];
   VnomSec = TensaoNominal[static_cast<size_t>(SorteiaIndiceSecundario(i, RandomInt))];
   CasoMod03::SorteiaImpedancia(Resist, Reat);
}

void TCasoTrafo2Carga::SorteiaDadosCaso() {
   seqFase = RandomInt(1);
   // The base power is a whole number of MVA, from 1 to 100.
   Sbase = RoundTo(RandomDouble(99.0) + 1.0, 0);
   EnrolVbase = RandomInt(1);
   // Only the side named by EnrolVbase gets a drawn base; the other is computed from it and the
   // two rated voltages.
   if (VbaseDadaNoPrimario()) {
      VbasePri = CasoMod03::SorteiaTensao(VnomPri, 0.5, 0.7);
      VbaseSec = CasoMod03::VbaseRefletida(VbasePri, VnomPri, VnomSec);
   } else {
      VbaseSec = CasoMod03::SorteiaTensao(VnomSec, 0.5, 0.7);
      VbasePri = CasoMod03::VbaseRefletida(VbaseSec, VnomSec, VnomPri);
   }
   CasoMod03::SorteiaCarga(Snom, 0.7, Pcarga, Qcarga);
   EnrolVaplic = RandomInt(1);
   // The applied VAB is drawn around the rating of the side where it is applied.
   if (AplicadaNoSecundario())
      VabAplic = CasoMod03::SorteiaTensao(VnomSec, 0.7, 0.35);
   else
      VabAplic = CasoMod03::SorteiaTensao(VnomPri, 0.7, 0.4);
}

// The transformer comes first because SorteiaDadosCaso uses its ratings; the answers come last.
void TCasoTrafo2Carga::IniciaExercicio() {
   SorteiaDadosTransformador();
   SorteiaDadosCaso();
   CalculaRespostas();
}

void TCasoTrafo2Carga::CalculaRespostas() {
   delta = AngulosSequencia(seqFase).estrelaTriangulo;
   const bool dy = LigacaoDY();
   // Moves the impedance from the transformer's own base on the secondary to the system base. For
   // example, 0.01 pu on 10 MVA and 13.8 kV, with a base of 100 MVA and 13.8 kV, gives Rs = 0.1
   // pu.
   const double zb = VbaseSec * VbaseSec / Sbase;
   const double zn = VnomSec * VnomSec / Snom;
   Rs = Resist * zn / zb;
   Xs = Reat * zn / zb;
   const std::complex<double> z(Rs, Xs);
   // No load: an open secondary.
   const std::complex<double> zl = CasoMod03::CargaPu(Pcarga, Qcarga, VnomSec, VbaseSec, Sbase);
   if (AplicadaNoSecundario()) {
      // With the secondary known, the load current follows directly, and the primary adds the
      // series drop before turning across the shift.
      Vs = (VabAplic / VbaseSec) * Unitario(-delta);
      Is = Vs / zl;
      // The turns in the two branches are opposite, so going from secondary to primary undoes
      // going from primary to secondary for the same connection.
      const std::complex<double> giro = Unitario(dy ? -delta : delta);
      Vp = (Vs + z * Is) * giro;
      Ip = Is * giro;
   } else {
      Vp = (VabAplic / VbasePri) * Unitario(-delta);
      // With the primary known, the series and load impedances share one current, and the load's
      // voltage is the secondary's.
      Ip = Vp / (z + zl);
      const std::complex<double> giro = Unitario(dy ? delta : -delta);
      Vs = zl * Ip * giro;
      Is = Ip * giro;
   }

   const int kv = -g_round_tensao_kv;
   const int grau = -g_round_angulo_grau;
   const int ka = -g_round_corrente_ka;
   const double r3 = Raiz3();
   auto& v = valorCalculado;
   // Row 0 is the base of the side whose base was not given, taken as computed.
   v[0] = VbaseDadaNoPrimario() ? VbaseSec : VbasePri;
   v[1] = RoundTo(Rs, -g_round_imped_pu);
   v[2] = RoundTo(Xs, -g_round_imped_pu);
   const double angVs = ArgGrau(Vs, kTol);
   const double angVp = ArgGrau(Vp, kTol);
   // A per-unit phase voltage times the line base over √3 gives the phase voltage in kV.
   v[3] = RoundTo(Abs(Vs, kTol) * VbaseSec / r3, kv);
   v[4] = RoundTo(angVs, grau);
   // The applied side's VAB is the given one; the other side's angle is its
   // VAN's plus the shift, not folded back.
   v[5] = AplicadaNoSecundario() ? VabAplic : RoundTo(Abs(Vs, kTol) * VbaseSec, kv);
   v[6] = AplicadaNoSecundario() ? 0.0 : RoundTo(angVs + delta, grau);
   v[7] = RoundTo(Abs(Vp, kTol) * VbasePri / r3, kv);
   v[8] = RoundTo(angVp, grau);
   v[9] = AplicadaNoSecundario() ? RoundTo(Abs(Vp, kTol) * VbasePri, kv) : VabAplic;
   v[10] = AplicadaNoSecundario() ? RoundTo(angVp + delta, grau) : 0.0;
   // Current in kA is pu times Sbase / (√3·Vbase). For example, 100 MVA on 13.8 kV gives a base of
   // 4.184 kA, so 0.5 pu is 2.092 kA.
   v[11] = RoundTo(Abs(Is, kTol) * Sbase / (r3 * VbaseSec), ka);
   v[12] = RoundTo(ArgGrau(Is, kTol), grau);
   v[13] = RoundTo(Abs(Ip, kTol) * Sbase / (r3 * VbasePri), ka);
   v[14] = RoundTo(ArgGrau(Ip, kTol), grau);
}

TRegistroCaso TCasoTrafo2Carga::Registro() const {
   return CasoMod03::RegistroCompleto(*this);
}

void TCasoTrafo2Carga::GravaRegistro(TRegistroCaso& registro) const {
   GravaCampos<Campos>(registro, seqFase, EnrolVbase, EnrolVaplic, Sbase, VbasePri, VbaseSec,
                       VabAplic, Pcarga, Qcarga, Ligacao, Snom, VnomPri, VnomSec, Resist, Reat);
}

bool TCasoTrafo2Carga::LeRegistro(const TRegistroCaso& registro) {
   return CasoMod03::LeCaso(*this, registro, [&registro](TCasoTrafo2Carga& lido) {
      LeCampos<Campos>(registro, lido.seqFase, lido.EnrolVbase, lido.EnrolVaplic, lido.Sbase,
                       lido.VbasePri, lido.VbaseSec, lido.VabAplic, lido.Pcarga, lido.Qcarga,
                       lido.Ligacao, lido.Snom, lido.VnomPri, lido.VnomSec, lido.Resist, lido.Reat);
      // These are the values CalculaRespostas divides by. VnomPri is absent because it is never a
      // divisor.
      if (!CasoMod03::NenhumZero(
              {lido.Sbase, lido.VbasePri, lido.VbaseSec, lido.Snom, lido.VnomSec}))
         return false;
      lido.CalculaRespostas();
      // The phasors are checked too: a zero z + zl, for instance, leaves Ip not finite.
      return CasoMod03::Finitos({lido.Vp, lido.Vs, lido.Ip, lido.Is}) &&
             CasoMod03::Finitos(lido.valorCalculado) && lido.Cabe();
   });
}

std::array<CasoMod03::TLinhaExibida, TCasoTrafo2Carga::numLinhas>
TCasoTrafo2Carga::LinhasExibidas() {
   const std::string& kV = g_fmt_tensao_kv;
   const std::string& grau = g_fmt_angulo_grau;
   const std::string& pu = g_fmt_imped_pu;
   const std::string& kA = g_fmt_corrente_ka;
   // The widest values: a 225 MVA rating on a 0.22 kV secondary draws
   // thousands of kA, and a small rating on a large base gives tens of pu.
   return {{
       {&kV, 888.888},
       {&pu, 888.88888},
       {&pu, 888.88888},
       {&kV, 888.888},
       {&grau, -888.88},
       {&kV, 888.888},
       {&grau, -888.88},
       {&kV, 888.888},
       {&grau, -888.88},
       {&kV, 888.888},
       {&grau, -888.88},
       {&kA, 8888.88888},
       {&grau, -888.88},
       {&kA, 8888.88888},
       {&grau, -888.88},
   }};
}

bool TCasoTrafo2Carga::Cabe() const {
   const std::string& kV = g_fmt_tensao_kv;
   const std::string& pu = g_fmt_imped_pu;
   // Besides the rows, every given value (ratings, voltages, impedance, bases, load and VAB) must
   // fit its own format.
   return CasoMod03::LinhasCabem(valorCalculado, LinhasExibidas()) &&
          CabemNosFormatos({{Snom, g_fmt_snom_mva},
                            {VnomPri, kV},
                            {VnomSec, kV},
                            {Resist, pu},
                            {Reat, pu},
                            {Sbase, g_fmt_snom_mva},
                            {VbasePri, kV},
                            {VbaseSec, kV},
                            {Pcarga, g_fmt_pot_carga_mva},
                            {Qcarga, g_fmt_pot_carga_mva},
                            {VabAplic, kV}});
}
