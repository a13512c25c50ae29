// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoTrafo3Carga.h"

#include <cmath>

#include "CasoMod03.h"
#include "Complexo.h"
#include "FormatoValor.h"
#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

using CasoMod03::CargaPu;
using CasoMod03::kTol;
using CasoMod03::Unitario;

// A single column i sets all three rated voltages and a single column j sets all three rated
// powers, so each winding's values come from one design. The two columns are drawn independently.
void TCasoTrafo3Carga::SorteiaDadosTransformador() {
   const auto i = static_cast<size_t>(RandomInt(9));
   VnomPri = TensaoNominal[0][i];
   VnomSec = TensaoNominal[1][i];
   VnomTer = TensaoNominal[2][i];
   const auto j = static_cast<size_t>(RandomInt(10));
   SnomPri = PotenciaNominal[0][j];
   SnomSec = PotenciaNominal[1][j];
   SnomTer = PotenciaNominal[2][j];
   // Each winding gets its own resistance and reactance, taken as per unit of SnomPri.
   CasoMod03::SorteiaImpedancia(ResistPri, ReatPri);
   CasoMod03::SorteiaImpedancia(ResistSec, ReatSec);
   CasoMod03::SorteiaImpedancia(ResistTer, ReatTer);
}

void TCasoTrafo3Carga::SorteiaDadosCaso() {
   seqFase = RandomInt(1);
   // Sbase is SnomPri times a factor drawn above 0.5, rounded to whole MVA. For example, SnomPri
   // 40 with a draw of 0.3 gives 0.8·40 = 32 MVA.
   Sbase = RoundTo((RandomDouble(0.7) + 0.5) * SnomPri, 0);
   // EnrolVbase, EnrolVaplic and CargaPri are set only so the record holds consistent values.
   // CalculaRespostas never reads them.
   EnrolVbase = 0;
   VbasePri = CasoMod03::SorteiaTensao(VnomPri, 0.9, 0.3);
   // The secondary and tertiary bases follow from the primary's base and the rated voltages, so
   // the student derives them rather than being given them.
   VbaseSec = CasoMod03::VbaseRefletida(VbasePri, VnomPri, VnomSec);
   VbaseTer = CasoMod03::VbaseRefletida(VbasePri, VnomPri, VnomTer);
   CargaPri = {0.0, 0.0};
   CasoMod03::SorteiaCarga(SnomSec, 0.6, PcargaSec, QcargaSec);
   CasoMod03::SorteiaCarga(SnomTer, 0.6, PcargaTer, QcargaTer);
   EnrolVaplic = 0;
   VabAplic = CasoMod03::SorteiaTensao(VnomPri, 0.95, 0.1);
}

void TCasoTrafo3Carga::IniciaExercicio() {
   SorteiaDadosTransformador();
   SorteiaDadosCaso();
   CalculaRespostas();
}

void TCasoTrafo3Carga::CalculaRespostas() {
   // delta is +30° or -30° depending on seqFase, and it sets both the primary's VAN angle and the
   // tertiary's shown shift.
   delta = AngulosSequencia(seqFase).estrelaTriangulo;
   // Every branch is given on the primary's rated power.
   auto ramo = [&](double r, double x, double vnom, double vbase) {
      const double fator = (Sbase / (vbase * vbase)) * (vnom * vnom / SnomPri);
      return std::complex<double>(r * fator, x * fator);
   };
   Zp = ramo(ResistPri, ReatPri, VnomPri, VbasePri);
   Zs = ramo(ResistSec, ReatSec, VnomSec, VbaseSec);
   Zt = ramo(ResistTer, ReatTer, VnomTer, VbaseTer);
   const std::complex<double> zsl = Zs + CargaPu(PcargaSec, QcargaSec, VnomSec, VbaseSec, Sbase);
   const std::complex<double> ztl = Zt + CargaPu(PcargaTer, QcargaTer, VnomTer, VbaseTer, Sbase);
   // The input impedance is the primary branch in series with two parallel paths: the secondary
   // branch plus its load, and the tertiary branch plus its load.
   const std::complex<double> zin = Zp + zsl * ztl / (zsl + ztl);
   // The applied VAB has angle 0, so VAN lags it by delta. The magnitude in per unit is the same
   // for line and phase quantities. With VabAplic equal to VbasePri in "direta", Vp is 1 at -30°.
   Vp = (VabAplic / VbasePri) * Unitario(-delta);
   Ip = Vp / zin;
   // The star point's voltage drives both load paths, and each current is that voltage over its
   // own path.
   const std::complex<double> vm = Vp - Zp * Ip;  // the star point
   Is = vm / zsl;
   Vs = vm - Zs * Is;
   It = vm / ztl;
   Vt = vm - Zt * It;

   // The rounding globals are negated because RoundTo takes the number of decimals as a negative
   // digit.
   const int vpu = -g_round_tensao_pu;
   const int grau = -g_round_angulo_grau;
   const int perda = -g_round_perda_mva;
   auto& v = valorCalculado;
   // The base voltages are shown as they are and are never rounded here.
   v[0] = VbasePri;
   v[1] = VbaseSec;
   v[2] = VbaseTer;
   v[3] = RoundTo(Abs(Vp, kTol), vpu);
   v[4] = RoundTo(ArgGrau(Vp, kTol), grau);
   v[5] = RoundTo(Abs(Vs, kTol), vpu);
   v[6] = RoundTo(ArgGrau(Vs, kTol), grau);
   v[7] = RoundTo(Abs(Vt, kTol), vpu);
   // Only the tertiary's shown angle carries the delta's shift, not folded.
   v[8] = RoundTo(ArgGrau(Vt, kTol) - delta, grau);
   const std::complex<double> z[] = {Zp, Zs, Zt};
   const std::complex<double> i[] = {Ip, Is, It};
   // Each branch's loss is |I|² times its R or X in per unit, times Sbase to give MW or MVAr. For
   // example, R 0.008 with |I| 0.5 at Sbase 32 gives 0.008·0.25·32 = 0.064 MW.
   for (int k = 0; k < 3; ++k) {
      const double i2 = Abs(i[k], kTol) * Abs(i[k], kTol);
      v[static_cast<size_t>(9 + k)] = RoundTo(z[k].real() * i2 * Sbase, perda);
      v[static_cast<size_t>(12 + k)] = RoundTo(z[k].imag() * i2 * Sbase, perda);
   }
}

TRegistroCaso TCasoTrafo3Carga::Registro() const {
   return CasoMod03::RegistroCompleto(*this);
}

void TCasoTrafo3Carga::GravaRegistro(TRegistroCaso& registro) const {
   // The argument order must match Campos field for field, including the fields the case never
   // uses.
   GravaCampos<Campos>(registro, seqFase, EnrolVbase, EnrolVaplic, Sbase, VabAplic, VbasePri,
                       VbaseSec, VbaseTer, CargaPri, PcargaSec, QcargaSec, PcargaTer, QcargaTer,
                       SnomPri, SnomSec, SnomTer, VnomPri, VnomSec, VnomTer, ResistPri, ResistSec,
                       ResistTer, ReatPri, ReatSec, ReatTer);
}

bool TCasoTrafo3Carga::LeRegistro(const TRegistroCaso& registro) {
   return CasoMod03::LeCaso(*this, registro, [&registro](TCasoTrafo3Carga& lido) {
      LeCampos<Campos>(registro, lido.seqFase, lido.EnrolVbase, lido.EnrolVaplic, lido.Sbase,
                       lido.VabAplic, lido.VbasePri, lido.VbaseSec, lido.VbaseTer, lido.CargaPri,
                       lido.PcargaSec, lido.QcargaSec, lido.PcargaTer, lido.QcargaTer, lido.SnomPri,
                       lido.SnomSec, lido.SnomTer, lido.VnomPri, lido.VnomSec, lido.VnomTer,
                       lido.ResistPri, lido.ResistSec, lido.ResistTer, lido.ReatPri, lido.ReatSec,
                       lido.ReatTer);
      // SnomPri and the three base voltages divide in ramo and in the primary's per-unit voltage,
      // so a zero in any of them would give no finite case.
      if (!CasoMod03::NenhumZero(
              {lido.Sbase, lido.SnomPri, lido.VbasePri, lido.VbaseSec, lido.VbaseTer}))
         return false;
      lido.CalculaRespostas();
      // The phasors are checked along with the rows, since a non-finite current could round into a
      // row that looks ordinary.
      return CasoMod03::Finitos({lido.Vp, lido.Vs, lido.Vt, lido.Ip, lido.Is, lido.It}) &&
             CasoMod03::Finitos(lido.valorCalculado) && lido.Cabe();
   });
}

std::array<CasoMod03::TLinhaExibida, TCasoTrafo3Carga::numLinhas>
TCasoTrafo3Carga::LinhasExibidas() {
   const std::string& kV = g_fmt_tensao_kv;
   const std::string& grau = g_fmt_angulo_grau;
   const std::string& vpu = g_fmt_tensao_pu;
   const std::string& MVA = g_fmt_perda_mva;
   // Rows 0–2 hold base voltages, 3–8 the magnitude and angle of VAN at Pri, Sec and Ter, 9–11
   // branch resistive losses, and 12–14 reactive losses.
   return {{
       {&kV, 888.888},
       {&kV, 888.888},
       {&kV, 888.888},
       {&vpu, 8.888},
       {&grau, -888.88},
       {&vpu, 8.888},
       {&grau, -888.88},
       {&vpu, 8.888},
       {&grau, -888.88},
       {&MVA, 888.88888},
       {&MVA, 888.88888},
       {&MVA, 888.88888},
       {&MVA, 888.88888},
       {&MVA, 888.88888},
       {&MVA, 888.88888},
   }};
}

bool TCasoTrafo3Carga::Cabe() const {
   const std::string& kV = g_fmt_tensao_kv;
   const std::string& zpu = g_fmt_imped_pu;
   const std::string& carga = g_fmt_pot_carga_mva;
   // The secondary and tertiary base voltages are left out of this list because they appear as
   // answer rows 1 and 2, which LinhasCabem already checks.
   return CasoMod03::LinhasCabem(valorCalculado, LinhasExibidas()) &&
          CabemNosFormatos({{VnomPri, kV},
                            {VnomSec, kV},
                            {VnomTer, kV},
                            {SnomPri, g_fmt_snom_mva},
                            {SnomSec, g_fmt_snom_mva},
                            {SnomTer, g_fmt_snom_mva},
                            {ResistPri, zpu},
                            {ResistSec, zpu},
                            {ResistTer, zpu},
                            {ReatPri, zpu},
                            {ReatSec, zpu},
                            {ReatTer, zpu},
                            {Sbase, g_fmt_snom_mva},
                            {VbasePri, kV},
                            {PcargaSec, carga},
                            {QcargaSec, carga},
                            {PcargaTer, carga},
                            {QcargaTer, carga},
                            {VabAplic, kV}});
}
