// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CasoMod03.h"

#include <cmath>

#include "Complexo.h"
#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

namespace CasoMod03 {

// The angle is in degrees, and the magnitude is fixed at 1.
std::complex<double> Unitario(double graus) {
   return Fasor(1.0, graus);
}

std::pair<double, double> ImpedanciaSorteada(const std::function<double(double)>& sorteio) {
   // Resistance is drawn before reactance, so a generator that answers a fixed sequence hands its
   // first value to the resistance. Example: answers 0.01 then 0.03 give 0.015 and 0.05.
   const double resist = sorteio(0.015) + 0.005;
   const double reat = sorteio(0.06) + 0.02;
   return {resist, reat};
}

void SorteiaImpedancia(double& resist, double& reat) {
   // RoundTo takes the place to round to as a negative power, so the count of decimals is negated:
   // 5 decimals means RoundTo(x, -5).
   const int pu = -g_round_imped_pu;
   const auto [r, x] = ImpedanciaSorteada(RandomDouble);
   resist = RoundTo(r, pu);
   reat = RoundTo(x, pu);
}

double SorteiaTensao(double vnom, double fatorMinimo, double faixa) {
   // Example: vnom 13.8, fatorMinimo 0.7 and faixa 0.5 give a voltage from 9.66 to 16.56 kV.
   return RoundTo((RandomDouble(faixa) + fatorMinimo) * vnom, -g_round_tensao_kv);
}

double VbaseRefletida(double vbase, double vnomDe, double vnomPara) {
   // Example: a base of 13.8 on a 13.8/1.2 kV transformer is carried to 1.2 on the other side.
   return RoundTo(vbase * vnomPara / vnomDe, -g_round_tensao_kv);
}

bool SorteiaCapacitiva() {
   return RandomDouble(1.0) > 0.65;
}

void SorteiaCarga(double snom, double fatorMinimo, double& p, double& q) {
   const double pp = (RandomDouble(0.5) + fatorMinimo) * snom;
   // Q is drawn from 0.15 to 1.15 times P, so its magnitude is never zero when P is not.
   double qq = (RandomDouble(1.0) + 0.15) * pp;
   if (SorteiaCapacitiva())
      qq = -qq;
   p = RoundTo(pp, -g_round_pot_carga_mva);
   q = RoundTo(qq, -g_round_pot_carga_mva);
}

std::complex<double> CargaPu(double p, double q, double vnom, double vbase, double sbase) {
   const std::complex<double> s(p, q);
   const std::complex<double> zl =
       IsComplexZero(s, kTol) ? std::complex<double>(1e10, 0.0) : vnom * vnom / std::conj(s);
   // Example: vbase 1.2 and sbase 50 give a base impedance of 1.44/50 = 0.0288.
   return zl / (vbase * vbase / sbase);
}

bool Finitos(std::initializer_list<std::complex<double>> valores) {
   for (std::complex<double> z : valores)
      if (!std::isfinite(z.real()) || !std::isfinite(z.imag()))
         return false;
   return true;
}

bool NenhumZero(std::initializer_list<double> divisores) {
   for (double d : divisores)
      if (d == 0.0)
         return false;
   return true;
}

}  // namespace CasoMod03
