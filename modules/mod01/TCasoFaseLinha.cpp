// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoFaseLinha.h"

#include <cmath>

#include "FormatoValor.h"
#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

// Draws and solves one case of the phase and line exercise. Sorteia or SorteiaComLinha set the
// sequence and the given row, then SorteiaValorFornecido draws the given magnitude and angle.
// Calcula derives the reference angle and all six rows from those four input fields alone.
// Registro and GravaRegistro write the fields, while LeRegistro derives a record in a copy and
// takes it only when its values are finite and every row fits its edit.
void TCasoFaseLinha::Sorteia() {
   seqFase = RandomInt(1);
   // Gives a row in 0..5, as the drawn-case test checks.
   grandezaFornecida = RandomInt(NumLinhas - 1);
   SorteiaValorFornecido();
}

void TCasoFaseLinha::SorteiaComLinha(int linha) {
   seqFase = RandomInt(1);
   grandezaFornecida = linha;
   SorteiaValorFornecido();
}

void TCasoFaseLinha::SorteiaValorFornecido() {
   if (Estrela()) {
      moduloFornecido = RoundTo(RandomDouble(900.0) + 100.0, -g_round_tensao_v);
   } else {
      moduloFornecido = RoundTo(RandomDouble(90.0) + 10.0, -g_round_corrente_a);
   }
   faseFornecida = Angulo180(RoundTo(RandomDouble(360.0), -g_round_angulo_grau));
}

int TCasoFaseLinha::DecimaisModulo() const {
   return Estrela() ? g_round_tensao_v : g_round_corrente_a;
}

const std::string& TCasoFaseLinha::FormatoModulo() const {
   return Estrela() ? g_fmt_tensao_v : g_fmt_corrente_a;
}

void TCasoFaseLinha::Calcula() {
   const TAngulosSequencia angulos = AngulosSequencia(seqFase);
   passoFase = angulos.passoFase;
   // A star's line voltage leads its phase voltage in direct sequence; a
   // delta's line current lags its phase current.
   passoLinha = Estrela() ? angulos.estrelaTriangulo : -angulos.estrelaTriangulo;

   const double A = passoFase;
   const double B = passoLinha;
   const double theta = faseFornecida;
   const int g = grandezaFornecida;
   double phi;
   // Each case inverts the row's offset in ang below, so that row g comes out at theta. Example: a
   // star, direct sequence, row 3 (B = 30) at 30 degrees gives phi = 0. Any other g, negative ones
   // included, takes row 5's rule.
   switch (g) {
      case 0:
         phi = theta;
         break;
      case 1:
         phi = theta - A;
         break;
      case 2:
         phi = theta + A;
         break;
      case 3:
         phi = theta - B;
         break;
      case 4:
         phi = theta - B - A;
         break;
      default:
         phi = theta - B + A;
         break;
   }
   faseReferencia = Angulo180(phi);

   const double M = moduloFornecido;
   const int dec = DecimaisModulo();
   // Rows below 3, negatives included, are phase quantities. Example: a line value of 380 gives a
   // phase value of 380 / root 3 = 219.393 at three decimals.
   if (g < 3) {
      moduloFase = M;
      moduloLinha = RoundTo(Raiz3() * M, -dec);
   } else {
      moduloFase = RoundTo(M / Raiz3(), -dec);
      moduloLinha = M;
   }

   const double f = faseReferencia;
   // One angle per row, in the order of modulo and angulo. Angulo180 folds each into (-180, 180].
   const double ang[NumLinhas] = {f, f + A, f - A, f + B, f + B + A, f + B - A};
   for (int i = 0; i < NumLinhas; ++i) {
      modulo[i] = i < 3 ? moduloFase : moduloLinha;
      angulo[i] = Angulo180(ang[i]);
   }
}

TRegistroCaso TCasoFaseLinha::Registro() const {
   TRegistroCaso registro(TamanhoRegistro);
   GravaNumeros(registro, NumModulo, Submodulo());
   GravaRegistro(registro);
   return registro;
}

void TCasoFaseLinha::GravaRegistro(TRegistroCaso& registro) const {
   GravaCampos<Campos>(registro, seqFase, grandezaFornecida, moduloFornecido, faseFornecida);
}

bool TCasoFaseLinha::LeRegistro(const TRegistroCaso& registro) {
   if (registro.Tamanho() < TamanhoRegistro)
      return false;
   int32_t seq = 0;
   int32_t grandeza = 0;
   double modulo = 0.0;
   double fase = 0.0;
   LeCampos<Campos>(registro, seq, grandeza, modulo, fase);
   // Checked before Calcula, so non-number input never reaches the derivation.
   if (!std::isfinite(modulo) || !std::isfinite(fase))
      return false;
   // A copy keeps ligacao_, and a refused record leaves *this untouched.
   TCasoFaseLinha lido = *this;
   lido.seqFase = seq;
   lido.grandezaFornecida = grandeza;
   lido.moduloFornecido = modulo;
   lido.faseFornecida = fase;
   lido.Calcula();
   // Only checkable after Calcula: a finite but huge magnitude can derive a row too wide for its
   // edit.
   if (!lido.Cabe())
      return false;
   *this = lido;
   return true;
}

bool TCasoFaseLinha::Cabe() const {
   for (int i = 0; i < NumLinhas; ++i)
      if (!CabemNosFormatos({{modulo[i], FormatoModulo()}, {angulo[i], g_fmt_angulo_grau}}))
         return false;
   return true;
}
