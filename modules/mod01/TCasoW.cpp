// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoW.h"

#include <cmath>
#include <string>

#include "Complexo.h"
#include "FormatoValor.h"
#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

namespace {
// Bound on the draws SorteiaSegundaBobina makes before it falls back to the next phase, so a draw
// function that keeps returning the first phase cannot loop forever.
constexpr int kMaxSorteiosBobina = 1000;
// Tolerance handed to Abs and ArgGrau when Cabe measures the line phasors as magnitude and angle.
constexpr double kTolFasor = 1e-10;
// The formats of the rows, in row order: the power factor, its nature (a
// list's index), then the powers.
const std::string kFormatoNatureza = "%.0f";

// Phases are indexed 0 A, 1 B, 2 C; the same test guards drawn coils, read coils and the derived
// common phase.
bool FaseValida(int32_t fase) {
   return fase >= 0 && fase <= 2;
}

}  // namespace

// The order matters: the current is drawn from the voltage just set, the second coil must differ
// from the first, and Monta runs last on the finished inputs.
void TCasoW::IniciaExercicio() {
   seqFase = RandomInt(1);
   // RandomDouble(900.0) draws up to 900, so VAN lies from 100 to 1000 V; it is rounded with
   // g_round_tensao_v before anything is derived from it.
   vanMod = RoundTo(RandomDouble(900.0) + 100.0, -g_round_tensao_v);
   vanFas = Angulo180(RoundTo(RandomDouble(360.0), -g_round_angulo_grau));
   SorteiaCorrenteIa();
   faseBobina[0] = RandomInt(2);
   faseBobina[1] = SorteiaSegundaBobina(faseBobina[0], RandomInt);
   Monta();
}

// The magnitude is a per-phase apparent power over the phase voltage: at 200 V and a factor of
// 1.0, 6000 / 200 gives 30 A.
void TCasoW::SorteiaCorrenteIa() {
   // A per-phase apparent power of 0.8 to 1.2 times 6000 VA.
   iaMod = RoundTo((RandomDouble(0.4) + 0.8) * 6000.0 / vanMod, -g_round_corrente_a);
   // About one case in ten is purely resistive.
   double phi = 0.0;
   // When this test fails, phi stays 0 and the current is in phase with VAN. Otherwise phi spans
   // -90 to 90 degrees: with vanFas 10 and phi 45, iaFas is -35.
   if (RandomDouble(-1.0) <= 0.9)
      phi = (RandomDouble(2.0) - 1.0) * 90.0;
   // A positive angle makes the current lag.
   iaFas = Angulo180(RoundTo(vanFas - phi, -g_round_angulo_grau));
}

// A draw outside 0 to 2 is retried just like a repeat of the first phase. With first 2 and every
// draw failing, (2 + 1) % 3 gives phase 0, A.
int32_t TCasoW::SorteiaSegundaBobina(int32_t primeira, const std::function<int(int)>& sorteio) {
   for (int n = 0; n < kMaxSorteiosBobina; ++n) {
      const int32_t fase = sorteio(2);
      if (fase != primeira && FaseValida(fase))
         return fase;
   }
   return (primeira + 1) % 3;
}

// The currents take the same phase step as the voltages, so every phase keeps phase a's angle
// between voltage and current. Line i is phase i minus phase i + 1 mod 3: Va - Vb, Vb - Vc, Vc -
// Va. PreparaWattimetros must run before valorCalculado is filled, and that array's order must
// match the rows and the formats in Cabe.
void TCasoW::Monta() {
   passoFase = AngulosSequencia(seqFase).passoFase;
   tensaoFase[0] = Fasor(vanMod, vanFas);
   tensaoFase[1] = Fasor(vanMod, vanFas + passoFase);
   tensaoFase[2] = Fasor(vanMod, vanFas - passoFase);
   correnteLinha[0] = Fasor(iaMod, iaFas);
   correnteLinha[1] = Fasor(iaMod, iaFas + passoFase);
   correnteLinha[2] = Fasor(iaMod, iaFas - passoFase);
   for (int i = 0; i < 3; ++i)
      tensaoLinha[i] = tensaoFase[i] - tensaoFase[(i + 1) % 3];
   PreparaWattimetros();
   valorCalculado = {fatorPotencia, static_cast<double>(naturezaFP), P, Q, S, W1, W2, W12};
}

// With two distinct coils in 0 to 2 the three indices sum to 3, so 3 - k1 - k2 is the remaining
// phase: coils 0 and 2 leave phase 1. Equal coils fail the guard; 0 and 0, for instance, give a
// common phase of 3.
void TCasoW::PreparaWattimetros() {
   const int k1 = faseBobina[0];
   const int k2 = faseBobina[1];
   faseComum = 3 - k1 - k2;
   if (!FaseValida(k1) || !FaseValida(k2) || !FaseValida(faseComum) || k1 == k2) {
      // Only a refused record can get here; its values never reach the screen.
      const double nan = std::nan("");
      // NaN in every output makes Finito fail, so such a case is refused rather than shown.
      W1 = W2 = W12 = P = Q = S = fatorPotencia = nan;
      naturezaFP = Resistiva;
      return;
   }
   // Each wattmeter's voltage coil sits between its own phase and the common one, and its reading
   // is the real part of (Vk - Vcommon) times the conjugate of Ik. Because the three line currents
   // sum to zero, the two complex powers add up to the load's total, so their real parts give P
   // and their imaginary parts give Q.
   const std::complex<double> s1 =
       (tensaoFase[k1] - tensaoFase[faseComum]) * std::conj(correnteLinha[k1]);
   const std::complex<double> s2 =
       (tensaoFase[k2] - tensaoFase[faseComum]) * std::conj(correnteLinha[k2]);
   W1 = s1.real();
   W2 = s2.real();
   Q = s1.imag() + s2.imag();
   W12 = W1 + W2;
   P = W12;
   // hypot, not the root of P * P + Q * Q: the squares of a tiny power
   // underflow (a power factor above 1) and those of a huge one overflow.
   S = std::hypot(P, Q);
   // A zero S (a zero voltage or current) makes this 0 / 0, a NaN that Finito catches. With P 3000
   // and Q 4000, S is 5000 and the factor 0.6.
   fatorPotencia = P / S;

   // Rounding comes after the factor is computed, so the factor rests on unrounded powers; all six
   // powers share the VA precision.
   const int n = -g_round_pot_carga_va;
   W1 = RoundTo(W1, n);
   W2 = RoundTo(W2, n);
   W12 = RoundTo(W12, n);
   P = RoundTo(P, n);
   Q = RoundTo(Q, n);
   S = RoundTo(S, n);
   fatorPotencia = RoundTo(fatorPotencia, -g_round_fpot);

   // The nature follows the rounded Q with a 1e-5 tolerance. A lagging current makes V times
   // conj(I) positive in its imaginary part, hence inductive.
   if (IsDoubleZero(Q, 1e-5))
      naturezaFP = Resistiva;
   else
      naturezaFP = Q > 0.0 ? Indutiva : Capacitiva;
}

// GravaNumeros writes module 1 and submodule 5 ahead of the fields, which start at offset 8.
TRegistroCaso TCasoW::Registro() const {
   TRegistroCaso registro(TamanhoRegistro);
   GravaNumeros(registro, NumModulo, NumSubmodulo);
   GravaRegistro(registro);
   return registro;
}

void TCasoW::GravaRegistro(TRegistroCaso& registro) const {
   // Field order and offsets come from the Campos table.
   GravaCampos<Campos>(registro, seqFase, vanMod, vanFas, iaMod, iaFas, faseBobina);
}

// A shorter record is refused, and a longer one is read only up to its fields. All work happens on
// a local case, and this one is overwritten only when every check passes. The coil check comes
// before Monta, so no record reaches PreparaWattimetros with bad coils.
bool TCasoW::LeRegistro(const TRegistroCaso& registro) {
   if (registro.Tamanho() < TamanhoRegistro)
      return false;
   TCasoW lido;
   LeCampos<Campos>(registro, lido.seqFase, lido.vanMod, lido.vanFas, lido.iaMod, lido.iaFas,
                    lido.faseBobina);
   if (!FaseValida(lido.faseBobina[0]) || !FaseValida(lido.faseBobina[1]) ||
       lido.faseBobina[0] == lido.faseBobina[1])
      return false;
   lido.Monta();
   if (!lido.Finito() || !lido.Cabe())
      return false;
   *this = lido;
   return true;
}

// Checks the inputs, then every derived phasor, then the eight rows.
bool TCasoW::Finito() const {
   const double entrada[] = {vanMod, vanFas, iaMod, iaFas};
   for (double v : entrada)
      if (!std::isfinite(v))
         return false;
   for (int i = 0; i < 3; ++i)
      if (!IsComplexFinite(tensaoFase[i]) || !IsComplexFinite(tensaoLinha[i]) ||
          !IsComplexFinite(correnteLinha[i]))
         return false;
   for (double v : valorCalculado)
      if (!std::isfinite(v))
         return false;
   return true;
}

bool TCasoW::Cabe() const {
   // One format per row, in valorCalculado order. The nature is an enum index shown with no
   // decimals, and the six power rows share the VA format.
   const std::string* formatos[NumLinhas] = {
       &g_fmt_fpot,         &kFormatoNatureza,   &g_fmt_pot_carga_va, &g_fmt_pot_carga_va,
       &g_fmt_pot_carga_va, &g_fmt_pot_carga_va, &g_fmt_pot_carga_va, &g_fmt_pot_carga_va};
   for (int linha = 0; linha < NumLinhas; ++linha)
      if (!CabeNoFormato(valorCalculado[linha], *formatos[linha]))
         return false;
   // The line voltages and currents are checked as magnitude and angle, the way the window shows
   // them.
   for (int i = 0; i < 3; ++i)
      if (!CabemNosFormatos({{Abs(tensaoLinha[i], kTolFasor), g_fmt_tensao_v},
                             {ArgGrau(tensaoLinha[i], kTolFasor), g_fmt_angulo_grau},
                             {Abs(correnteLinha[i], kTolFasor), g_fmt_corrente_a},
                             {ArgGrau(correnteLinha[i], kTolFasor), g_fmt_angulo_grau}}))
         return false;
   return true;
}
