// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoPotencia.h"

#include <cmath>

#include "Complexo.h"
#include "FormatoValor.h"
#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

namespace {

// This tolerance goes to Abs and ArgGrau for every phasor and power shown.
constexpr double kTolFasor = 1e-10;

// A uniform angle from -90 to 90 degrees.
double Angulo90() {
   return (RandomDouble(2.0) - 1.0) * 90.0;
}

}  // namespace

void TCasoPotencia::IniciaExercicio() {
   ligacaoCarga = LigacaoDoRegistro(RandomInt(2));
   double V = tabTensao[static_cast<size_t>(RandomInt(numTensoes - 1))];
   // Stars take the phase voltage. For example, 13.8 kV becomes 7.967 kV, the V1 in the power save
   // test.
   if (ligacaoCarga != TLigacaoCarga::Triangulo)
      V /= Raiz3();
   const double theta1 = Angulo90();
   Vseq[1] = Fasor(V, theta1);
   // The factor RandomDouble(0.6) + 0.4 keeps |V2| between 0.4 V and V. |V0| below is drawn the
   // same way.
   const double modV2 = (RandomDouble(0.6) + 0.4) * V;
   const double theta2 = Angulo90();
   Vseq[2] = Fasor(modV2, theta2);
   double theta0 = 0.0;
   Vseq[0] = Czero();
   // A delta keeps V0 at zero and its angle at 0.
   if (ligacaoCarga != TLigacaoCarga::Triangulo) {
      const double modV0 = (RandomDouble(0.6) + 0.4) * V;
      theta0 = Angulo90();
      Vseq[0] = Fasor(modV0, theta0);
   }
   // Each sequence current within 90 degrees of its own sequence voltage.
   const double modI1 = RandomDouble(900.0) + 100.0;
   Iseq[1] = Fasor(modI1, Angulo90() + theta1);
   const double modI2 = (RandomDouble(0.8) + 0.2) * modI1;
   Iseq[2] = Fasor(modI2, Angulo90() + theta2);
   Iseq[0] = Czero();
   // Only the grounded star carries zero-sequence current. Its angle is taken relative to V0's.
   if (ligacaoCarga == TLigacaoCarga::EstrelaAterrada) {
      const double modI0 = (RandomDouble(0.8) + 0.2) * modI1;
      Iseq[0] = Fasor(modI0, theta0 + Angulo90());
   }
   // Deriving at once keeps valorCalculado and Sseq consistent with the new inputs.
   Monta();
}

void TCasoPotencia::Monta() {
   for (size_t k = 0; k < 3; ++k)
      Sseq[k] = 0.001 * Vseq[k] * std::conj(Iseq[k]);
   // The sequence rows hold Vk Ik*; the totals three times their sum. Sums,
   // factor and Stot use the unrounded values; each result is rounded once.
   const double Ptot = 3.0 * (Sseq[0].real() + Sseq[1].real() + Sseq[2].real());
   const double Qtot = 3.0 * (Sseq[0].imag() + Sseq[1].imag() + Sseq[2].imag());
   const double valores[numLinhas] = {
       Sseq[0].real(),          Sseq[1].real(),
       Sseq[2].real(),          Ptot,
       Sseq[0].imag(),          Sseq[1].imag(),
       Sseq[2].imag(),          Qtot,
       Abs(Sseq[0], kTolFasor), Abs(Sseq[1], kTolFasor),
       Abs(Sseq[2], kTolFasor), std::sqrt(Ptot * Ptot + Qtot * Qtot)};
   for (int i = 0; i < numLinhas; ++i)
      valorCalculado[static_cast<size_t>(i)] = RoundTo(valores[i], -g_round_pot_carga_va);
}

std::string TCasoPotencia::TextoLigacao() const {
   switch (ligacaoCarga) {
      case TLigacaoCarga::Triangulo:
         return "Triângulo";
      case TLigacaoCarga::EstrelaIsolada:
         return "Estrela isolada";
      case TLigacaoCarga::EstrelaAterrada:
         return "Estrela aterrada";
   }
   // A connection of no name falls through every case and gets "*".
   return "*";
}

std::string TCasoPotencia::TextoTipoTensoes() const {
   switch (ligacaoCarga) {
      case TLigacaoCarga::Triangulo:
         return "linha";
      case TLigacaoCarga::EstrelaIsolada:
      case TLigacaoCarga::EstrelaAterrada:
         return "fase";
   }
   return "*";
}

TRegistroCaso TCasoPotencia::Registro() const {
   TRegistroCaso registro(TamanhoRegistro);
   GravaNumeros(registro, NumModulo, NumSubmodulo);
   GravaRegistro(registro);
   return registro;
}

void TCasoPotencia::GravaRegistro(TRegistroCaso& registro) const {
   // Fields are written in Campos order: connection code, then Iseq, then Vseq.
   GravaCampos<Campos>(registro, CodigoRegistro(ligacaoCarga), Iseq, Vseq);
}

bool TCasoPotencia::LeRegistro(const TRegistroCaso& registro) {
   // A short record is refused before any field is read.
   if (registro.Tamanho() < TamanhoRegistro)
      return false;
   // Fields are read into a separate case, so *this changes only once every check has passed.
   TCasoPotencia lido;
   int32_t codigo = 0;
   LeCampos<Campos>(registro, codigo, lido.Iseq, lido.Vseq);
   lido.ligacaoCarga = LigacaoDoRegistro(codigo);
   for (size_t k = 0; k < 3; ++k) {
      if (!IsComplexFinite(lido.Iseq[k]) || !IsComplexFinite(lido.Vseq[k]))
         return false;
   }
   // Finite inputs can still give powers too large for their edits. So the derived values are
   // checked before the case is accepted.
   lido.Monta();
   if (!lido.Cabe())
      return false;
   *this = lido;
   return true;
}

bool TCasoPotencia::Cabe() const {
   // Every power is shown with the voltage's format.
   for (double v : valorCalculado)
      if (!CabeNoFormato(v, g_fmt_tensao_v))
         return false;
   // Besides the powers, the given voltages and currents must fit their magnitude and angle
   // formats.
   for (size_t k = 0; k < 3; ++k)
      if (!CabemNosFormatos({{Abs(Vseq[k], kTolFasor), g_fmt_tensao_v},
                             {ArgGrau(Vseq[k], kTolFasor), g_fmt_angulo_grau},
                             {Abs(Iseq[k], kTolFasor), g_fmt_corrente_a},
                             {ArgGrau(Iseq[k], kTolFasor), g_fmt_angulo_grau}}))
         return false;
   return true;
}
