// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The case of the twin exercises on sequence components: the phase and line
// voltages of an unbalanced star (VAN..VCN, VAB..VCA) or the phase and line
// currents of an unbalanced delta (IAB..ICA, IA..IC), with the sequence
// components of both. One group of three phasors is given (the case kind);
// the student finds the other nine.

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <string>

#include "RegistroCaso.h"
#include "TabelaRegistro.h"

class TCasoSimetricas {
public:
   enum class TGrandeza { Tensao, Corrente };

   // The voltage exercise and the current one: one module, two exercises.
   static constexpr int32_t NumModulo = 2;
   static constexpr int32_t NumSubmoduloTensao = 1;
   static constexpr int32_t NumSubmoduloCorrente = 2;
   static constexpr int NumLinhas = 12;
   static constexpr int NumTipos = 4;
   static constexpr size_t TamanhoRegistro = 64;
   // The record after the two numbers.
   static constexpr auto Campos =
       TabelaRegistro(TamanhoRegistro, {{"grandezaFornecida", 8, TTipoCampo::Int32},
                                        {"seqFase", 12, TTipoCampo::Int32},
                                        {"fasorFase", 16, TTipoCampo::Complexo, 3}});

   explicit TCasoSimetricas(TGrandeza grandeza) : grandeza_(grandeza) {}

   TGrandeza Grandeza() const { return grandeza_; }
   int32_t Submodulo() const {
      return grandeza_ == TGrandeza::Tensao ? NumSubmoduloTensao : NumSubmoduloCorrente;
   }

   // ---- input data (the record's fields) -------------------------------------
   int32_t grandezaFornecida = 0;                    // case kind 0..3: rows 3k..3k+2 given
   int32_t seqFase = 0;                              // 0: the second phasor lags the first
   std::array<std::complex<double>, 3> fasorFase{};  // VAN.. (V) or IAB.. (A)

   // ---- derived ----------------------------------------------------------------
   double passoFase = 0.0;  // degrees
   std::array<std::complex<double>, 3> fasorLinha{};
   std::array<std::complex<double>, 3> simFase{};   // sequence 0, 1, 2 of fasorFase
   std::array<std::complex<double>, 3> simLinha{};  // sequence 0, 1, 2 of fasorLinha
   // Per row, as the window keeps them: rounded magnitude and angle (degrees).
   std::array<double, NumLinhas> modulo{};
   std::array<double, NumLinhas> angulo{};

   static bool TipoValido(int32_t tipo) { return tipo >= 0 && tipo < NumTipos; }
   // Kinds 1 and 3 give the line values: the phase zero sequence is zero.
   bool SemSequenciaZero() const { return grandezaFornecida == 1 || grandezaFornecida == 3; }
   // Whether a row is given in the current kind (row 6 as zero in kinds 1, 3).
   bool LinhaFornecida(int linha) const;

   // A new case: the kind when sorteiaTipo, then the sequence and the phasors.
   void Sorteia(bool sorteiaTipo);
   // A new case of the given kind (a kind outside 0..3 counts as 0).
   void SorteiaComTipo(int tipo);
   // Draws fasorFase after seqFase.
   void SorteiaFasores();
   // Derives every quantity from the input data; draws nothing.
   void Monta();

   int DecimaisModulo() const;
   const std::string& FormatoModulo() const;

   // The whole record: the module and the exercise, then the input fields.
   TRegistroCaso Registro() const;
   // The input fields at offsets 8 to 63; the two numbers before them are the
   // protocol's. Le refuses a record whose kind lies outside 0..3, whose
   // phasors are not finite or whose derived values would not be, or one
   // that would not show whole, and then leaves the case as it was.
   void GravaRegistro(TRegistroCaso& registro) const;
   bool LeRegistro(const TRegistroCaso& registro);

private:
   bool Finito() const;
   // Every row's magnitude and angle fits its edit.
   bool Cabe() const;

   TGrandeza grandeza_;
};
