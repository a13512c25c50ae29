// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoCargaEquilibrada.h"

#include <cmath>

#include "Complexo.h"
#include "FormatoValor.h"
#include "Globais.h"
#include "Nucleo.h"
#include "Rtl.h"

namespace {
// The tolerance passed to Abs and ArgGrau for every phasor this class turns into a modulus and an
// angle.
constexpr double kTolFasor = 1e-10;

bool TodosFinitos(const double* v, size_t n) {
   for (size_t i = 0; i < n; ++i)
      if (!std::isfinite(v[i]))
         return false;
   return true;
}
}  // namespace

void TCasoCargaEquilibrada::IniciaExercicio() {
   grandezaFornecida = RandomInt(1);
   seqFase = RandomInt(1);
   const double modulo = SorteiaModuloFornecido();
   DefineFornecido(modulo, Angulo180(RoundTo(RandomDouble(360.0), -g_round_angulo_grau)));
   // The per-phase apparent power lies between 0.8 and 1.2 times 6000 VA.
   const double k = RandomDouble(0.4) + 0.8;
   const double zMod = ModuloImpedancia(6000.0 * k);
   // This spreads φ over ±90°, so R = |Z|·cos φ is never negative and X can take either sign; φ =
   // 36.87° with |Z| = 10 gives 8 + j6. Both parts are rounded so that the saved values match the
   // values shown.
   const double phi = AngRad((RandomDouble(2.0) - 1.0) * 90.0);
   zFase = {RoundTo(zMod * std::cos(phi), -g_round_imped_pu),
            RoundTo(zMod * std::sin(phi), -g_round_imped_pu)};
   Monta();
}

// Stores passoFase for MontaRespostas as well, so this must run first. With a step of −120 and a
// phase of 0, the three phasors fall at 0, −120 and +120.
void TCasoCargaEquilibrada::MontaSequencia(TFasores& fasores) {
   passoFase = AngulosSequencia(seqFase).passoFase;
   const double modulo = ModuloFornecido();
   const double fase = FaseFornecida();
   fasores[0] = Fasor(modulo, fase);
   fasores[1] = Fasor(modulo, fase + passoFase);
   fasores[2] = Fasor(modulo, fase - passoFase);
}

// Pairs each phasor with the one atraso places later, wrapping modulo 3; with atraso 1, 220∠0 −
// 220∠−120 = 381.051∠30.
void TCasoCargaEquilibrada::MontaDiferencas(const TFasores& fasores, int atraso, TValores& modulo,
                                            TValores& fase) {
   for (int i = 0; i < 3; ++i) {
      const std::complex<double> linha = fasores[i] - fasores[(i + atraso) % 3];
      modulo[i] = Abs(linha, kTolFasor);
      fase[i] = ArgGrau(linha, kTolFasor);
   }
}

// The three magnitudes are equal, and the phases rotate by the source's step, wrapped to ±180.
// valorCalculado holds R and X at indices 0 and 1, then the modulus and angle of row i at 2+2i and
// 3+2i.
void TCasoCargaEquilibrada::MontaRespostas(std::complex<double> primeira, TValores& modulo,
                                           TValores& fase) {
   const double mod = Abs(primeira, kTolFasor);
   const double fas = ArgGrau(primeira, kTolFasor);
   modulo = {mod, mod, mod};
   fase = {fas, Angulo180(fas + passoFase), Angulo180(fas - passoFase)};

   valorCalculado[0] = zFase.real();
   valorCalculado[1] = zFase.imag();
   for (int i = 0; i < 3; ++i) {
      valorCalculado[2 + 2 * i] = modulo[i];
      valorCalculado[3 + 2 * i] = fase[i];
   }
}

// Puts the module and submodule numbers ahead of the fields; GravaRegistro writes only the fields
// into a record the caller has sized.
TRegistroCaso TCasoCargaEquilibrada::Registro() const {
   TRegistroCaso registro(TamanhoRegistro);
   GravaNumeros(registro, NumModulo, Submodulo());
   GravaRegistro(registro);
   return registro;
}

void TCasoCargaEquilibrada::GravaRegistro(TRegistroCaso& registro) const {
   GravaCampos<Campos>(registro, grandezaFornecida, seqFase, ModuloFornecido(), FaseFornecida(),
                       zFase);
}

// The given modulus and phase are read into locals and stored through DefineFornecido rather than
// assigned directly.
void TCasoCargaEquilibrada::LeCampos(const TRegistroCaso& registro) {
   double modulo = 0.0;
   double fase = 0.0;
   ::LeCampos<Campos>(registro, grandezaFornecida, seqFase, modulo, fase, zFase);
   DefineFornecido(modulo, fase);
}

bool TCasoCargaEquilibrada::Finitos(const TFasores& fasores) {
   for (const auto& f : fasores)
      if (!std::isfinite(f.real()) || !std::isfinite(f.imag()))
         return false;
   return true;
}

bool TCasoCargaEquilibrada::Finitos(const TValores& valores) {
   return TodosFinitos(valores.data(), valores.size());
}

// A NaN or an infinity in the inputs, in the derived quantities or in any calculated value makes
// the case fail.
bool TCasoCargaEquilibrada::Finito() const {
   const double entrada[] = {ModuloFornecido(), FaseFornecida(), zFase.real(), zFase.imag()};
   return TodosFinitos(entrada, std::size(entrada)) && GrandezasFinitas() &&
          TodosFinitos(valorCalculado.data(), valorCalculado.size());
}

// Entries that EhAngulo marks are checked against the degree format; every other entry, including
// R, X and the moduli, is checked against the volt format. The panel data are checked after that.
bool TCasoCargaEquilibrada::Cabe() const {
   for (size_t i = 0; i < valorCalculado.size(); ++i)
      if (!CabeNoFormato(valorCalculado[i],
                         EhAngulo(static_cast<int>(i)) ? g_fmt_angulo_grau : g_fmt_tensao_v))
         return false;
   return DadosCabem();
}

// The line values are passed through unchanged, and only the phase phasors are converted to a
// modulus and an angle.
TCasoCargaEquilibrada::TPainelDados TCasoCargaEquilibrada::MontaPainel(const TFasores& fase,
                                                                       const TValores& linhaMod,
                                                                       const TValores& linhaFas) {
   TPainelDados painel{{}, {}, linhaMod, linhaFas};
   for (size_t i = 0; i < 3; ++i) {
      painel.faseMod[i] = Abs(fase[i], kTolFasor);
      painel.faseFas[i] = ArgGrau(fase[i], kTolFasor);
   }
   return painel;
}

bool TCasoCargaEquilibrada::CabemDados(const TPainelDados& painel,
                                       const std::string& formatoModulo) {
   for (size_t i = 0; i < 3; ++i)
      if (!CabemNosFormatos({{painel.faseMod[i], formatoModulo},
                             {painel.faseFas[i], g_fmt_angulo_grau},
                             {painel.linhaMod[i], formatoModulo},
                             {painel.linhaFas[i], g_fmt_angulo_grau}}))
         return false;
   return true;
}

// Set 0 holds the phase phasors, set 1 rebuilds the line phasors from their modulus and angle, and
// set 2 takes the calculated rows from valorCalculado, skipping R and X.
std::vector<ConjuntoFasores> TCasoCargaEquilibrada::MontaConjuntos(
    const std::array<TRotuloConjunto, 3>& rotulos, const TFasores& fase, const TValores& linhaMod,
    const TValores& linhaFas) const {
   std::vector<ConjuntoFasores> conjuntos(3);
   for (int c = 0; c < 3; ++c) {
      conjuntos[c].grupo = rotulos[c].grupo;
      conjuntos[c].titulo = rotulos[c].titulo;
      conjuntos[c].unidade = rotulos[c].unidade;
      conjuntos[c].escala = rotulos[c].escala;
   }
   for (int i = 0; i < 3; ++i) {
      conjuntos[0].fasor[i] = fase[i];
      conjuntos[1].fasor[i] = Fasor(linhaMod[i], linhaFas[i]);
      conjuntos[2].fasor[i] = Fasor(valorCalculado[2 + 2 * i], valorCalculado[3 + 2 * i]);
   }
   return conjuntos;
}
