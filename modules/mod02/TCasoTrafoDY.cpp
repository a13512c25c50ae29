// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoTrafoDY.h"

#include <cmath>

#include "Complexo.h"
#include "FormatoValor.h"
#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

namespace {

using Complexo = std::complex<double>;

constexpr double kTolFasor = 1e-10;
// A divisor smaller than this is taken as zero: the case has no solution.
constexpr double kTolDivisor = 1e-12;

bool Finito(double v) {
   return std::isfinite(v);
}

bool Divisor(Complexo z) {
   return IsComplexFinite(z) && std::abs(z) > kTolDivisor;
}

bool Divisor(double x) {
   return Finito(x) && std::fabs(x) > kTolDivisor;
}

// R + jX of m ohm at the power factor pf (X >= 0), both rounded.
Complexo Impedancia(double m, double pf) {
   return {RoundTo(m * pf, -g_round_imped_pu),
           RoundTo(m * std::sqrt(1.0 - pf * pf), -g_round_imped_pu)};
}

}  // namespace

void TCasoTrafoDY::IniciaExercicio() {
   Snom = tabSnom[static_cast<size_t>(RandomInt(numSnom - 1))];
   const size_t i = static_cast<size_t>(RandomInt(numTensoes - 1));
   Vnomp = tabVnomp[i];
   Vnoms = tabVnoms[i];
   const int dec = -g_round_imped_pu;
   const double r1 = RoundTo(RandomDouble(0.03) + 0.02, dec);
   const double x1 = RoundTo(RandomDouble(0.04) + 0.04, dec);
   const double r0 = RoundTo((RandomDouble(0.07) + 0.97) * r1, dec);
   const double x0 = RoundTo((RandomDouble(0.07) + 0.97) * x1, dec);
   z1 = {r1, x1};
   z0 = {r0, x0};
   modVab = RoundTo(RandomDouble(0.15) + 0.9, -g_round_tensao_pu);
   angVab = 0.0;
   // About one case in ten has no load impedance at all (a solid fault).
   if (RandomDouble(-1.0) < 0.1) {
      Zcarga1 = Zcarga2 = Czero();
   } else {
      // Both are drawn in every kind, also where the second is not used.
      for (Complexo* z : {&Zcarga1, &Zcarga2}) {
         const double m = (RandomDouble(0.5) + 0.1) * 1000.0;
         const double pf = RandomDouble(0.5) + 0.4999;
         *z = Impedancia(m, pf);
      }
   }
   CalculaRede();
}

bool TCasoTrafoDY::CalculaRede() {
   if (!CargaValida(tipoCarga))
      return false;
   if (!Divisor(Snom) || !Divisor(Vnoms) || !Divisor(Vnomp))
      return false;
   const double Zbase = Vnoms * Vnoms / Snom;
   if (!Divisor(Zbase))
      return false;
   const Complexo E = Fasor(modVab, angVab);
   const Complexo zL1 = Zcarga1 / Zbase;

   Complexo I0, I1, I2;
   switch (tipoCarga) {
      case FaseTerra: {
         const Complexo z = 3.0 * zL1 + 2.0 * z1 + z0;
         if (!Divisor(z))
            return false;
         I0 = I1 = I2 = E / z;
         break;
      }
      case DuplaFase: {
         const Complexo z = zL1 + 2.0 * z1;
         if (!Divisor(z))
            return false;
         I0 = Czero();
         I1 = E / z;
         I2 = -I1;
         break;
      }
      default: {
         const Complexo zL2 = Zcarga2 / Zbase;
         const Complexo Z0 = z0 + zL1 + 3.0 * zL2;
         const Complexo Z1 = z1 + zL1;
         if (!Divisor(Z1) || !Divisor(Z0) || !Divisor(Z1 + Z0))
            return false;
         const Complexo Zp = Z1 * Z0 / (Z1 + Z0);
         if (!Divisor(Z1 + Zp))
            return false;
         I1 = E / (Z1 + Zp);
         const Complexo Vx = E - Z1 * I1;
         I2 = -Vx / Z1;
         I0 = -Vx / Z0;
         break;
      }
   }

   const double Ibs = Snom / (Raiz3() * Vnoms);
   const double Ibp = Snom / (Raiz3() * Vnomp);
   // The delta's line current lags its winding current by the star-to-delta
   // shift of its own set: the positive set is a direct one, the negative
   // an inverse one.
   const Complexo atrasoPositiva = Fasor(1.0, -AngulosSequencia(SequenciaDireta).estrelaTriangulo);
   const Complexo atrasoNegativa = Fasor(1.0, -AngulosSequencia(SequenciaInversa).estrelaTriangulo);

   TCasoTrafoDY r = *this;
   r.Iseq = {I0, I1, I2};
   const Complexo sec[3] = {I0 * Ibs, I1 * Ibs, I2 * Ibs};
   Torvelim(sec, r.Isec.data());
   const Complexo v[3] = {-z0 * I0, E - z1 * I1, -z1 * I2};
   Torvelim(v, r.Vsec.data());
   // The windings carry the secondary sequence currents without a shift,
   // the zero sequence included; the primary lines carry no zero sequence
   // and the positive and negative sequences turned by -30 and +30 degrees.
   const double Ibd = Ibp / Raiz3();
   const Complexo delta[3] = {I0 * Ibd, I1 * Ibd, I2 * Ibd};
   Torvelim(delta, r.Idelta.data());
   const Complexo linha[3] = {Czero(), I1 * Ibp * atrasoPositiva, I2 * Ibp * atrasoNegativa};
   Torvelim(linha, r.Ilinha.data());
   r.MontaVetorResultados();

   for (size_t k = 0; k < 3; ++k) {
      if (!IsComplexFinite(r.Isec[k]) || !IsComplexFinite(r.Vsec[k]) ||
          !IsComplexFinite(r.Idelta[k]) || !IsComplexFinite(r.Ilinha[k]))
         return false;
   }
   for (int l = 0; l < numLinhas; ++l) {
      if (!Finito(r.modulo[static_cast<size_t>(l)]) || !Finito(r.angulo[static_cast<size_t>(l)]))
         return false;
   }
   *this = r;
   return true;
}

void TCasoTrafoDY::MontaVetorResultados() {
   modulo.fill(0.0);
   angulo.fill(0.0);
   auto define = [this](int linha, Complexo f, int decimais) {
      modulo[static_cast<size_t>(linha)] = RoundTo(Abs(f, kTolFasor), -decimais);
      angulo[static_cast<size_t>(linha)] = RoundTo(ArgGrau(f, kTolFasor), -g_round_angulo_grau);
   };
   const int ka = g_round_corrente_ka;
   switch (tipoCarga) {
      case FaseTerra:
         define(0, Isec[0], ka);
         break;
      case DuplaFase:
         define(0, Isec[1], ka);
         define(1, Isec[2], ka);
         break;
      default:
         define(0, Isec[1], ka);
         define(1, Isec[2], ka);
         define(2, Isec[1] + Isec[2], ka);
         break;
   }
   for (int k = 0; k < 3; ++k) {
      define(3 + k, Vsec[static_cast<size_t>(k)], g_round_tensao_pu_5_casas);
      define(6 + k, Idelta[static_cast<size_t>(k)], ka);
      define(9 + k, Ilinha[static_cast<size_t>(k)], ka);
   }
}

bool TCasoTrafoDY::LinhaVisivel(int linha) const {
   if (linha == 1)
      return tipoCarga == DuplaFase || tipoCarga == DuplaFaseTerra;
   if (linha == 2)
      return tipoCarga == DuplaFaseTerra;
   return linha >= 0 && linha < numLinhas;
}

TRegistroCaso TCasoTrafoDY::Registro() const {
   TRegistroCaso registro(TamanhoRegistro);
   GravaNumeros(registro, NumModulo, NumSubmodulo);
   GravaRegistro(registro);
   return registro;
}

void TCasoTrafoDY::GravaRegistro(TRegistroCaso& registro) const {
   GravaCampos<Campos>(registro, tipoCarga, Snom, Vnomp, Vnoms, modVab, angVab, z0, z1, Zcarga1,
                       Zcarga2);
}

bool TCasoTrafoDY::LeRegistro(const TRegistroCaso& registro) {
   if (registro.Tamanho() < TamanhoRegistro)
      return false;
   TCasoTrafoDY lido;
   LeCampos<Campos>(registro, lido.tipoCarga, lido.Snom, lido.Vnomp, lido.Vnoms, lido.modVab,
                    lido.angVab, lido.z0, lido.z1, lido.Zcarga1, lido.Zcarga2);
   if (!CargaValida(lido.tipoCarga))
      return false;
   for (double v : {lido.Snom, lido.Vnomp, lido.Vnoms, lido.modVab, lido.angVab}) {
      if (!Finito(v))
         return false;
   }
   for (const Complexo& z : {lido.z0, lido.z1, lido.Zcarga1, lido.Zcarga2}) {
      if (!IsComplexFinite(z))
         return false;
   }
   if (!lido.CalculaRede() || !lido.Cabe())
      return false;
   *this = lido;
   return true;
}

bool TCasoTrafoDY::Cabe() const {
   // The load's edits are sized for -888.88888, a drawn load reaching 600 ohm.
   static const std::string formatoCarga = "%10.5f";
   // A drawn case on a 0.22 kV secondary reaches a thousand kA: its rows are
   // taken as wide as four integer digits, what the case needs.
   for (size_t linha = 0; linha < numLinhas; ++linha) {
      const bool tensao = linha >= 3 && linha < 6;
      if (!CabeNoFormato(modulo[linha], tensao ? g_fmt_tensao_pu_5_casas : g_fmt_corrente_ka,
                         tensao ? 0.0 : 8888.88888) ||
          !CabeNoFormato(angulo[linha], g_fmt_angulo_grau))
         return false;
   }
   return CabemNosFormatos({{Snom, g_fmt_snom_mva},
                            {Vnomp, g_fmt_tensao_kv},
                            {Vnoms, g_fmt_tensao_kv},
                            {z1.real(), g_fmt_imped_pu},
                            {z1.imag(), g_fmt_imped_pu},
                            {z0.real(), g_fmt_imped_pu},
                            {z0.imag(), g_fmt_imped_pu},
                            {modVab, g_fmt_tensao_pu_5_casas},
                            {angVab, g_fmt_angulo_grau},
                            {Zcarga1.real(), formatoCarga},
                            {Zcarga1.imag(), formatoCarga},
                            {Zcarga2.real(), formatoCarga},
                            {Zcarga2.imag(), formatoCarga}});
}
