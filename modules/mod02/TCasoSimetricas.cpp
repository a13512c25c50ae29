// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoSimetricas.h"

#include <cmath>

#include "Complexo.h"
#include "FormatoValor.h"
#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

namespace {

// Tolerance handed to Abs and ArgGrau each time Monta turns a phasor into its rounded magnitude
// and angle.
constexpr double kTolFasor = 1e-10;

}  // namespace

// Rows come in groups of three in the order Monta fills them: phase values, line values, phase
// sequence components, line sequence components. Kind 2, for example, gives rows 6, 7 and 8.
bool TCasoSimetricas::LinhaFornecida(int linha) const {
   // A kind outside 0..3 marks no row as given.
   if (!TipoValido(grandezaFornecida))
      return false;
   if (linha >= 3 * grandezaFornecida && linha < 3 * grandezaFornecida + 3)
      return true;
   // In kinds 1 and 3, Monta forces the phase zero sequence to zero, so row 6 is known without
   // being given.
   return linha == 6 && SemSequenciaZero();
}

void TCasoSimetricas::Sorteia(bool sorteiaTipo) {
   // Without sorteiaTipo the current kind is kept and only the sequence and phasors are redrawn.
   if (sorteiaTipo)
      grandezaFornecida = RandomInt(NumTipos - 1);
   // seqFase must be drawn before SorteiaFasores, which reads it through passoFase.
   seqFase = RandomInt(1);
   SorteiaFasores();
}

void TCasoSimetricas::SorteiaComTipo(int tipo) {
   // Any kind outside 0..3 falls back to kind 0.
   grandezaFornecida = TipoValido(tipo) ? tipo : 0;
   seqFase = RandomInt(1);
   SorteiaFasores();
}

int TCasoSimetricas::DecimaisModulo() const {
   return grandeza_ == TGrandeza::Tensao ? g_round_tensao_v : g_round_corrente_a;
}

const std::string& TCasoSimetricas::FormatoModulo() const {
   return grandeza_ == TGrandeza::Tensao ? g_fmt_tensao_v : g_fmt_corrente_a;
}

// B and C are built from A: each magnitude is a drawn factor of A's, and each angle is A's angle
// plus or minus passoFase plus a drawn deviation.
void TCasoSimetricas::SorteiaFasores() {
   passoFase = AngulosSequencia(seqFase).passoFase;
   const bool tensao = grandeza_ == TGrandeza::Tensao;
   const int dec = DecimaisModulo();
   const int decAng = g_round_angulo_grau;
   // One draw a statement: the order of the draws is part of the case.
   const double m = tensao ? RandomDouble(9000.0) + 1000.0 : RandomDouble(900.0) + 100.0;
   const double theta = RandomDouble(360.0);
   // A is rounded first, so B and C are scaled from the value the window shows.
   const double modA = RoundTo(m, -dec);
   const double angA = Angulo180(RoundTo(theta, -decAng));
   const double fatorB = RandomDouble(0.8) + 0.6;
   const double modB = RoundTo(fatorB * modA, -dec);
   const double desvioB = RandomDouble(40.0) - 20.0;
   const double angB = Angulo180(RoundTo(angA + passoFase + desvioB, -decAng));
   const double fatorC = RandomDouble(0.8) + 0.6;
   const double modC = RoundTo(fatorC * modA, -dec);
   const double desvioC = RandomDouble(40.0) - 20.0;
   const double angC = Angulo180(RoundTo(angA - passoFase + desvioC, -decAng));
   // In kinds 1 and 3, Monta later replaces the third phasor.
   fasorFase = {Fasor(modA, angA), Fasor(modB, angB), Fasor(modC, angC)};
}

void TCasoSimetricas::Monta() {
   // Recomputed here because LeRegistro fills seqFase without going through SorteiaFasores.
   passoFase = AngulosSequencia(seqFase).passoFase;
   if (SemSequenciaZero())
      fasorFase[2] = -(fasorFase[0] + fasorFase[1]);
   const bool tensao = grandeza_ == TGrandeza::Tensao;
   for (int i = 0; i < 3; ++i) {
      // Star: VAB = VAN - VBN. Delta: IA = IAB - ICA.
      const int outra = tensao ? (i + 1) % 3 : (i + 2) % 3;
      fasorLinha[i] = fasorFase[i] - fasorFase[outra];
   }
   CompFaseSim(fasorFase.data(), simFase.data());
   // The line sequence components follow from the phase ones with root 3 and
   // the star-to-delta shift of their own set, whatever the sequence the case
   // was drawn with: the positive set is a direct one, the negative an
   // inverse one. A star's line voltages lead; a delta's line currents lag.
   simLinha[0] = Czero();
   for (size_t k : {size_t{1}, size_t{2}}) {
      const double desvio =
          AngulosSequencia(k == 1 ? SequenciaDireta : SequenciaInversa).estrelaTriangulo;
      simLinha[k] = Raiz3() * Fasor(1.0, tensao ? desvio : -desvio) * simFase[k];
   }

   // The order of this table sets the rows. Row 7, for example, is grupos[2][1], the phase
   // positive sequence.
   const std::array<std::complex<double>, 3>* grupos[] = {&fasorFase, &fasorLinha, &simFase,
                                                          &simLinha};
   const int dec = DecimaisModulo();
   for (int linha = 0; linha < NumLinhas; ++linha) {
      const std::complex<double> f = (*grupos[linha / 3])[static_cast<size_t>(linha % 3)];
      modulo[static_cast<size_t>(linha)] = RoundTo(Abs(f, kTolFasor), -dec);
      angulo[static_cast<size_t>(linha)] = RoundTo(ArgGrau(f, kTolFasor), -g_round_angulo_grau);
   }
}

TRegistroCaso TCasoSimetricas::Registro() const {
   // The module and exercise numbers go in before the input fields.
   TRegistroCaso registro(TamanhoRegistro);
   GravaNumeros(registro, NumModulo, Submodulo());
   GravaRegistro(registro);
   return registro;
}

void TCasoSimetricas::GravaRegistro(TRegistroCaso& registro) const {
   GravaCampos<Campos>(registro, grandezaFornecida, seqFase, fasorFase);
}

bool TCasoSimetricas::LeRegistro(const TRegistroCaso& registro) {
   if (registro.Tamanho() < TamanhoRegistro)
      return false;
   // Reading into a copy leaves this case untouched when the record is refused. The copy takes
   // this case's grandeza_ because the record does not store it.
   TCasoSimetricas lido(grandeza_);
   LeCampos<Campos>(registro, lido.grandezaFornecida, lido.seqFase, lido.fasorFase);
   // The kind itself selects the given rows: test it before anything else.
   if (!TipoValido(lido.grandezaFornecida))
      return false;
   for (const auto& fasor : lido.fasorFase) {
      if (!IsComplexFinite(fasor))
         return false;
   }
   // Derived values are not recorded, so they are rebuilt from the input fields that were read.
   lido.Monta();
   if (!lido.Finito() || !lido.Cabe())
      return false;
   *this = lido;
   return true;
}

bool TCasoSimetricas::Finito() const {
   for (size_t i = 0; i < 3; ++i) {
      if (!IsComplexFinite(fasorFase[i]) || !IsComplexFinite(fasorLinha[i]) ||
          !IsComplexFinite(simFase[i]) || !IsComplexFinite(simLinha[i]))
         return false;
   }
   for (int linha = 0; linha < NumLinhas; ++linha) {
      if (!std::isfinite(modulo[static_cast<size_t>(linha)]) ||
          !std::isfinite(angulo[static_cast<size_t>(linha)]))
         return false;
   }
   return true;
}

// Each row's magnitude is checked against the voltage or current format, and its angle against the
// angle format.
bool TCasoSimetricas::Cabe() const {
   for (size_t linha = 0; linha < NumLinhas; ++linha)
      if (!CabemNosFormatos({{modulo[linha], FormatoModulo()}, {angulo[linha], g_fmt_angulo_grau}}))
         return false;
   return true;
}
