// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two voltage-current exercises of a balanced load share: the star
// load fed with known phase voltages (TCasoEst_VI) and its delta dual with
// known phase currents (TCasoTri_VI). Both draw a given phasor and an
// impedance, derive three phase phasors, their line differences and the three
// answers, and keep the same 48-byte record. Each exercise keeps its own
// quantities and the two formulas that tell it apart.

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "RegistroCaso.h"
#include "TabelaRegistro.h"
#include "VTFasores.h"

class TCasoCargaEquilibrada {
public:
   static constexpr int32_t NumModulo = 1;
   static constexpr size_t TamanhoRegistro = 48;
   // The record after the two numbers: the given phasor's magnitude and
   // angle, then the impedance.
   static constexpr auto Campos =
       TabelaRegistro(TamanhoRegistro, {{"grandezaFornecida", 8, TTipoCampo::Int32},
                                        {"seqFase", 12, TTipoCampo::Int32},
                                        {"moduloFornecido", 16, TTipoCampo::Double},
                                        {"faseFornecida", 24, TTipoCampo::Double},
                                        {"zFase", 32, TTipoCampo::Complexo}});
   static constexpr int NumLinhas = 4;

   virtual ~TCasoCargaEquilibrada() = default;

   // Input data besides the given phasor, which each exercise names.
   int32_t grandezaFornecida = 0;  // 0: the impedance is given; else the answer of row 1
   int32_t seqFase = 0;            // 0 direct, else inverse
   std::complex<double> zFase;     // ohm

   // Derived by Monta.
   double passoFase = 0.0;
   // R, X, then magnitude and angle of the three answers.
   std::array<double, 2 * NumLinhas> valorCalculado{};

   // A new random case, derived at once.
   void IniciaExercicio();
   // Derives every quantity from the input data; draws nothing.
   virtual void Monta() = 0;

   // The answer row that holds the given quantity.
   int LinhaFornecida() const { return grandezaFornecida == 0 ? 0 : 1; }
   // Whether value i of valorCalculado is an angle (folded before the check).
   static bool EhAngulo(int i) { return i >= 2 && i % 2 == 1; }

   // The whole record: the two identifiers, then the fields.
   TRegistroCaso Registro() const;
   // The input data at their offsets, after the identifiers (offset 8 on).
   void GravaRegistro(TRegistroCaso& registro) const;
   // Takes the input data of a record of this exercise and derives the case;
   // a refused record leaves this case as it was.
   virtual bool LeRegistro(const TRegistroCaso& registro) = 0;

   // The phasor sets of the diagram, in display order.
   virtual std::vector<ConjuntoFasores> Conjuntos() const = 0;

   // The data panel as the window shows it and the reader checks it:
   // magnitude and angle (degrees) of the three phase phasors and of the
   // three line quantities.
   struct TPainelDados {
      std::array<double, 3> faseMod, faseFas, linhaMod, linhaFas;
   };
   virtual TPainelDados PainelDados() const = 0;

protected:
   using TFasores = std::array<std::complex<double>, 3>;
   using TValores = std::array<double, 3>;
   // Group, title, unit and scale of one phasor set of the diagram.
   struct TRotuloConjunto {
      TGrupoFasores grupo;
      const char* titulo;
      const char* unidade;
      double escala;
   };

   virtual int32_t Submodulo() const = 0;
   // The given phasor: magnitude and angle in degrees.
   virtual double ModuloFornecido() const = 0;
   virtual double FaseFornecida() const = 0;
   virtual void DefineFornecido(double modulo, double fase) = 0;
   // Draws the magnitude of the given phasor.
   virtual double SorteiaModuloFornecido() const = 0;
   // The impedance magnitude through which the given phasor makes the
   // per-phase apparent power potenciaFase.
   virtual double ModuloImpedancia(double potenciaFase) const = 0;
   // Whether a record's impedance has a case at all; the finite check follows.
   virtual bool ImpedanciaAceita() const { return true; }
   // Whether the phase and line quantities Monta derived are finite.
   virtual bool GrandezasFinitas() const = 0;
   // Whether the given data's panel fits its edits (CabemDados).
   virtual bool DadosCabem() const = 0;

   // Steps of Monta. The sequence step and the given phasor with the two
   // others of its set, a sequence step apart.
   void MontaSequencia(TFasores& fasores);
   // Line quantity i from fasores[i] - fasores[(i + atraso) % 3].
   static void MontaDiferencas(const TFasores& fasores, int atraso, TValores& modulo,
                               TValores& fase);
   // The three answers: the first one, the others with its magnitude a
   // sequence step apart; then valorCalculado.
   void MontaRespostas(std::complex<double> primeira, TValores& modulo, TValores& fase);

   static bool Finitos(const TFasores& fasores);
   static bool Finitos(const TValores& valores);
   // The data panel of the phase set and the line set.
   static TPainelDados MontaPainel(const TFasores& fase, const TValores& linhaMod,
                                   const TValores& linhaFas);
   // Whether the data panel fits its edits, the magnitudes with formatoModulo.
   static bool CabemDados(const TPainelDados& painel, const std::string& formatoModulo);

   // The phase set, the line set and the answers' set, in display order.
   std::vector<ConjuntoFasores> MontaConjuntos(const std::array<TRotuloConjunto, 3>& rotulos,
                                               const TFasores& fase, const TValores& linhaMod,
                                               const TValores& linhaFas) const;

   // Takes the input data of a record of this exercise and derives the case
   // in a fresh copy, so that a record without a finite case (values that are
   // not numbers, an impedance the exercise refuses, a value wider than the
   // edit it would be shown in) leaves caso as it was.
   template <class TCaso>
   static bool LeRegistroEm(TCaso& caso, const TRegistroCaso& registro) {
      if (registro.Tamanho() < TamanhoRegistro)
         return false;
      TCaso lido;
      TCasoCargaEquilibrada& base = lido;
      base.LeCampos(registro);
      if (!base.ImpedanciaAceita())
         return false;
      base.Monta();
      if (!base.Finito() || !base.Cabe())
         return false;
      caso = lido;
      return true;
   }

private:
   void LeCampos(const TRegistroCaso& registro);
   bool Finito() const;
   // Every value the window shows fits its edit: the answer rows, whose
   // edits are sized for volts and degrees, and the given data.
   bool Cabe() const;
};
