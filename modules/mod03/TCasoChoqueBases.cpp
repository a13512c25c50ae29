// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoChoqueBases.h"

#include <cmath>

#include "CasoMod03.h"
#include "Complexo.h"
#include "FormatoValor.h"
#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

using CasoMod03::kTol;
using CasoMod03::Unitario;

// Computes (vp1 / vs1) / (vp2 / vs2) with a single division. When vp2 = a·vp1 and vs2 = b·vs1, the
// T1 voltages cancel and the result is b / a.
double TCasoChoqueBases::QuocienteRelacoes(double vp1, double vs1, double vp2, double vs2) {
   return (vp1 * vs2) / (vs1 * vp2);
}

std::pair<double, double> TCasoChoqueBases::SorteiaTensoesT2(
    double vpT1, double vsT1, const std::function<double(double)>& sorteio) {
   // Each pass draws a fresh pair of factors. The loop stops at the first pair whose quotient is
   // within 5 % of 1.
   for (int k = 0; k < CasoMod03::kMaxSorteios; ++k) {
      const double a = sorteio(0.1) + 0.95;
      const double b = sorteio(0.1) + 0.95;
      const double vp2 = a * vpT1;
      const double vs2 = b * vsT1;
      // Because q reduces to b / a, only the two factors decide acceptance. For example, a = 1.04
      // and b = 0.98 give 0.942, which is refused; a = 1.00 and b = 1.03 give 1.03, which is
      // accepted.
      const double q = QuocienteRelacoes(vpT1, vsT1, vp2, vs2);
      if (q >= 0.95 && q <= 1.05)
         return {vp2, vs2};
   }
   // With T1's own voltages, t in CalculaRespostas comes out 1. Then a equals b there, so the open
   // secondary sits at vp and no current circulates.
   return {vpT1, vsT1};
}

void TCasoChoqueBases::SorteiaDadosTransformadores() {
   // RandomInt(10) indexes the 11 voltage pairs, so every pair can be drawn.
   const auto& par = TensoesT1[static_cast<size_t>(RandomInt(10))];
   VnomPriT1 = par.first;
   VnomSecT1 = par.second;
   const auto [vp2, vs2] = SorteiaTensoesT2(VnomPriT1, VnomSecT1, RandomDouble);
   // The quotient check ran on unrounded values. CalculaRespostas builds t from these rounded
   // ones, so t can sit a rounding step away from the accepted quotient.
   VnomPriT2 = RoundTo(vp2, -g_round_tensao_kv);
   VnomSecT2 = RoundTo(vs2, -g_round_tensao_kv);
   // Each rating is drawn on its own, so T2 can be larger or smaller than T1. CalculaRespostas
   // brings T2's impedance onto T1's base.
   SnomT1 = PotenciaNominal[static_cast<size_t>(RandomInt(11))];
   SnomT2 = PotenciaNominal[static_cast<size_t>(RandomInt(11))];
   CasoMod03::SorteiaImpedancia(ResistT1, ReatT1);
   CasoMod03::SorteiaImpedancia(ResistT2, ReatT2);
}

void TCasoChoqueBases::SorteiaDadosCaso() {
   seqFase = RandomInt(1);
   EnrolVaplic = 0;
   // The applied VAB is drawn around T1's primary rating, since VAB is applied on the primary.
   VabAplic = CasoMod03::SorteiaTensao(VnomPriT1, 0.95, 0.1);
   // The apparent power is 0.6 to 1.0 times the two ratings together. For example, 10 and 20 MVA
   // with a factor of 0.8 give s = 24 MVA.
   const double s = (RandomDouble(0.4) + 0.6) * (SnomT1 + SnomT2);
   const double f = RandomDouble(0.2) + 0.8;
   double p = s;
   double q = 0.0;
   // A factor above 0.9899 is taken as unity: p = s and q = 0. Otherwise, for example, s = 50 with
   // f = 0.8 gives p = 40 and q = 30, or −30 when capacitive.
   if (f <= 0.9899) {
      p = f * s;
      q = std::sqrt(s * s - p * p);
      if (CasoMod03::SorteiaCapacitiva())
         q = -q;
   }
   // P and Q are rounded separately, so |P + jQ| can differ slightly from s.
   Pcarga = RoundTo(p, -g_round_pot_carga_mva);
   Qcarga = RoundTo(q, -g_round_pot_carga_mva);
}

// Transformers come first because SorteiaDadosCaso reads T1's primary voltage and both ratings.
// The answers come last because they need every input.
void TCasoChoqueBases::IniciaExercicio() {
   SorteiaDadosTransformadores();
   SorteiaDadosCaso();
   CalculaRespostas();
}

void TCasoChoqueBases::CalculaRespostas() {
   delta = AngulosSequencia(seqFase).estrelaTriangulo;
   // T1's ratings are the system base, so T1's impedance needs no conversion.
   Sb = SnomT1;
   Vbp = VnomPriT1;
   Vbs = VnomSecT1;
   const double r3 = Raiz3();
   const double ibp = Sb / (r3 * Vbp);
   const double ibs = Sb / (r3 * Vbs);

   const std::complex<double> z1(ResistT1, ReatT1);
   // Moves T2's per-unit impedance from its own base (VnomPriT2² / SnomT2 ohm) to the system base
   // (Vbp² / Sb). For example, 14.49 kV and 20 MVA against 13.8 kV and 10 MVA scale it by 10.498 /
   // 19.044 = 0.551.
   const std::complex<double> z2 =
       std::complex<double>(ResistT2, ReatT2) * (VnomPriT2 * VnomPriT2 / SnomT2) / (Vbp * Vbp / Sb);
   // A zero impedance makes these admittances not finite. LeRegistro refuses such a case through
   // its finiteness checks.
   const std::complex<double> y1 = 1.0 / z1;
   const std::complex<double> y2 = 1.0 / z2;
   // Equals QuocienteRelacoes(Vbp, Vbs, VnomPriT2, VnomSecT2). For example, T1 at 13.8/138 kV and
   // T2 at 14.49/138 kV give t = 0.952.
   t = (VnomSecT2 * Vbp) / (Vbs * VnomPriT2);
   // Turning VAB at angle 0 back by delta gives the primary's VAN in pu.
   const std::complex<double> vp = (VabAplic / Vbp) * Unitario(-delta);
   // From the secondary node, y1·(vp − vs) + y2·(vp − vs/t)/t = yl·vs. So vs = vp·a / (b + yl),
   // where a multiplies vp and b is vs's coefficient without load.
   const std::complex<double> a = y1 + y2 / t;
   const std::complex<double> b = y1 + y2 / (t * t);
   const std::complex<double> giro = Unitario(delta);

   // Secondary open.
   const std::complex<double> vs0 = vp * a / b;
   // With the secondary open, i1 + i2 = 0, so this current only circulates between T1 and T2.
   const std::complex<double> i1v = y1 * (vp - vs0);
   // The generator supplies only the part the ratio mismatch leaves, which is zero when t is 1.
   const std::complex<double> ig = (1.0 - t) * i1v;
   // vs0 carries primary-side angles. The first giro crosses the winding shift and the second goes
   // from VAN to VAB, whose per-unit magnitude equals VAN's.
   const std::complex<double> vab0 = vs0 * giro * Vbs * giro;
   const std::complex<double> ia1 = i1v * giro * ibs;
   const std::complex<double> iag = ig * ibp;

   // Loaded secondary; a load of nothing admits nothing.
   const std::complex<double> carga(Pcarga, Qcarga);
   std::complex<double> yl(0.0, 0.0);
   if (!IsComplexZero(carga, kTol)) {
      // This is a constant impedance at T1's nominal secondary voltage, Z = V² / S*. For example,
      // 13.8 kV and 40 + j30 MVA give 3.047 + j2.285 ohm.
      const std::complex<double> zl = VnomSecT1 * VnomSecT1 / std::conj(carga);
      // Converts to pu admittance. Since Vbs is VnomSecT1, this reduces to conj(carga) / Sb; the
      // example above on 10 MVA gives 4 − j3.
      yl = (Vbs * Vbs / Sb) / zl;
   }
   const std::complex<double> vs = vp * a / (b + yl);
   const std::complex<double> i1 = y1 * (vp - vs);
   const std::complex<double> i2 = y2 * (vp - vs / t) / t;
   const std::complex<double> v = vs * giro;
   const std::complex<double> s1 = v * std::conj(i1 * giro) * Sb;
   const std::complex<double> s2 = v * std::conj(i2 * giro) * Sb;
   // The load takes the power at the solved voltage v, which equals Pcarga + jQcarga only when |v|
   // is 1 pu.
   const std::complex<double> sl = v * std::conj((i1 + i2) * giro) * Sb;

   const int kv = -g_round_tensao_kv;
   const int ka = -g_round_corrente_ka;
   const int grau = -g_round_angulo_grau;
   const int mva = -g_round_pot_carga_mva;
   auto& r = valorCalculado;
   // The first six rows are the open-secondary answers: VAB, T1's circulating current and the
   // generator current, each as magnitude and angle.
   r[0] = RoundTo(Abs(vab0, kTol), kv);
   r[1] = RoundTo(ArgGrau(vab0, kTol), grau);
   r[2] = RoundTo(Abs(ia1, kTol), ka);
   r[3] = RoundTo(ArgGrau(ia1, kTol), grau);
   r[4] = RoundTo(Abs(iag, kTol), ka);
   r[5] = RoundTo(ArgGrau(iag, kTol), grau);
   const std::complex<double> potencias[] = {s1, s2, sl};
   // For k = 0, 1 and 2 (T1, T2 and the load), the rows 6 + 3k to 8 + 3k hold P, Q and |S|. For
   // example, the load fills rows 12 to 14.
   for (int k = 0; k < 3; ++k) {
      const std::complex<double> s = potencias[k];
      r[static_cast<size_t>(6 + 3 * k)] = RoundTo(s.real(), mva);
      r[static_cast<size_t>(7 + 3 * k)] = RoundTo(s.imag(), mva);
      r[static_cast<size_t>(8 + 3 * k)] = RoundTo(Abs(s, kTol), mva);
   }
   // Stays unrounded and is given to the student in FormatoVanSec.
   VanSecMod = Abs(v, kTol);
}

TRegistroCaso TCasoChoqueBases::Registro() const {
   return CasoMod03::RegistroCompleto(*this);
}

namespace {

template <class Caso>
auto CamposDouble(Caso& c) {
   return std::array{&c.VabAplic,  &c.Pcarga,   &c.Qcarga, &c.SnomT1, &c.VnomPriT1,
                     &c.VnomSecT1, &c.ResistT1, &c.ReatT1, &c.SnomT2, &c.VnomPriT2,
                     &c.VnomSecT2, &c.ResistT2, &c.ReatT2};
}

}  // namespace

void TCasoChoqueBases::GravaRegistro(TRegistroCaso& registro) const {
   // The values follow the order of Campos's entries, from seqFase at offset 8 to ReatT2 at 112.
   GravaCampos<Campos>(registro, seqFase, EnrolVaplic, VabAplic, Pcarga, Qcarga, SnomT1, VnomPriT1,
                       VnomSecT1, ResistT1, ReatT1, SnomT2, VnomPriT2, VnomSecT2, ResistT2, ReatT2);
}

bool TCasoChoqueBases::LeRegistro(const TRegistroCaso& registro) {
   // The lambda reads into lido and checks it. A false return refuses the record.
   return CasoMod03::LeCaso(*this, registro, [&registro](TCasoChoqueBases& lido) {
      LeCampos<Campos>(registro, lido.seqFase, lido.EnrolVaplic, lido.VabAplic, lido.Pcarga,
                       lido.Qcarga, lido.SnomT1, lido.VnomPriT1, lido.VnomSecT1, lido.ResistT1,
                       lido.ReatT1, lido.SnomT2, lido.VnomPriT2, lido.VnomSecT2, lido.ResistT2,
                       lido.ReatT2);
      // Each of these divides: the ratings through Sb, z2 and the base currents, the voltages
      // through t, z2, vp and the base currents. A zero impedance is not tested here; the
      // finiteness checks catch it.
      if (!CasoMod03::NenhumZero({lido.SnomT1, lido.SnomT2, lido.VnomPriT1, lido.VnomSecT1,
                                  lido.VnomPriT2, lido.VnomSecT2}))
         return false;
      lido.CalculaRespostas();
      // t and VanSecMod are checked on their own because they are not among the rows.
      return std::isfinite(lido.VanSecMod) && std::isfinite(lido.t) &&
             CasoMod03::Finitos(lido.valorCalculado) && lido.Cabe();
   });
}

std::array<CasoMod03::TLinhaExibida, TCasoChoqueBases::numLinhas>
TCasoChoqueBases::LinhasExibidas() {
   const std::string& kV = g_fmt_tensao_kv;
   const std::string& grau = g_fmt_angulo_grau;
   const std::string& kA = g_fmt_corrente_ka;
   const std::string& MVA = g_fmt_pot_carga_mva;
   return {{
       {&kV, 888.888},
       {&grau, -888.88},
       {&kA, 888.88888},
       {&grau, -888.88},
       {&kA, 888.88888},
       {&grau, -888.88},
       {&MVA, -8888.888},
       {&MVA, -8888.888},
       {&MVA, -8888.888},
       {&MVA, -8888.888},
       {&MVA, -8888.888},
       {&MVA, -8888.888},
       {&MVA, -8888.888},
       {&MVA, -8888.888},
       {&MVA, -8888.888},
   }};
}

bool TCasoChoqueBases::Cabe() const {
   const std::string& kV = g_fmt_tensao_kv;
   const std::string& MVA = g_fmt_pot_carga_mva;
   const std::string& pu = g_fmt_imped_pu;
   // The rows are checked against their sized widths, then each given value against its own
   // format.
   return CasoMod03::LinhasCabem(valorCalculado, LinhasExibidas()) &&
          CabemNosFormatos({{VanSecMod, FormatoVanSec},
                            {SnomT1, g_fmt_snom_mva},
                            {VnomPriT1, kV},
                            {VnomSecT1, kV},
                            {ResistT1, pu},
                            {ReatT1, pu},
                            {SnomT2, g_fmt_snom_mva},
                            {VnomPriT2, kV},
                            {VnomSecT2, kV},
                            {ResistT2, pu},
                            {ReatT2, pu},
                            {VabAplic, kV},
                            {Pcarga, MVA},
                            {Qcarga, MVA}});
}
