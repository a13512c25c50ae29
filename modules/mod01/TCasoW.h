// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A balanced three-phase load measured with two wattmeters (Blondel): the
// drawn data, the phasors, the readings and powers, and the study-case
// record. Free of widgets, so a test can draw and solve cases without a
// window.

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "RegistroCaso.h"
#include "TabelaRegistro.h"

class TCasoW {
public:
   static constexpr int32_t NumModulo = 1;
   static constexpr int32_t NumSubmodulo = 5;
   static constexpr size_t TamanhoRegistro = 56;
   // The record after the two numbers; bytes 12 to 15 are blank.
   static constexpr auto Campos =
       TabelaRegistro(TamanhoRegistro, {{"seqFase", 8, TTipoCampo::Int32},
                                        {"vanMod", 16, TTipoCampo::Double},
                                        {"vanFas", 24, TTipoCampo::Double},
                                        {"iaMod", 32, TTipoCampo::Double},
                                        {"iaFas", 40, TTipoCampo::Double},
                                        {"faseBobina", 48, TTipoCampo::Int32, 2}});
   static constexpr int NumLinhas = 8;

   enum Natureza : int32_t { Resistiva = 0, Indutiva = 1, Capacitiva = 2 };

   // Input data: what a draw sets and a study-case record holds.
   int32_t seqFase = 0;                      // 0 direct, else inverse
   double vanMod = 0.0;                      // V
   double vanFas = 0.0;                      // degrees
   double iaMod = 0.0;                       // A
   double iaFas = 0.0;                       // degrees
   std::array<int32_t, 2> faseBobina{0, 1};  // current coils of W1 and W2: 0 A, 1 B, 2 C

   // Derived by Monta.
   int32_t faseComum = 2;  // the phase of both voltage coils
   double passoFase = 0.0;
   std::array<std::complex<double>, 3> tensaoFase{};     // Va, Vb, Vc
   std::array<std::complex<double>, 3> tensaoLinha{};    // Vab, Vbc, Vca
   std::array<std::complex<double>, 3> correnteLinha{};  // Ia, Ib, Ic
   double W1 = 0.0, W2 = 0.0, W12 = 0.0;                 // W
   double P = 0.0, Q = 0.0, S = 0.0;                     // W, var, VA
   double fatorPotencia = 0.0;
   int32_t naturezaFP = Resistiva;
   // Power factor, nature, P, Q, S, W1, W2 and W1 + W2: one value per row.
   std::array<double, NumLinhas> valorCalculado{};

   // A new random case, derived at once.
   void IniciaExercicio();
   // The current of phase a from the drawn voltage (part of IniciaExercicio).
   void SorteiaCorrenteIa();
   // Derives every quantity from the input data; draws nothing.
   void Monta();

   // The second coil's phase: drawn with sorteio(2) until it differs from
   // the first, at most 1000 draws; should every draw hit the first phase,
   // the next phase in A, B, C order is taken, so the two never coincide.
   static int32_t SorteiaSegundaBobina(int32_t primeira, const std::function<int(int)>& sorteio);

   // The whole record: the two identifiers, then the fields.
   TRegistroCaso Registro() const;
   // The input data at their offsets, after the identifiers (offset 8 on).
   void GravaRegistro(TRegistroCaso& registro) const;
   // Takes the input data of a record of this exercise and derives the case.
   // A record whose coil phases lie outside 0 to 2 or are equal, or whose
   // case has no finite solution (a zero voltage or current leaves the power
   // factor undefined), or a value wider than the edit it would be shown in,
   // is refused and leaves this case as it was.
   bool LeRegistro(const TRegistroCaso& registro);

private:
   void PreparaWattimetros();
   bool Finito() const;
   // Every value the window shows fits its edit: the rows and the line
   // voltages and currents of the given data.
   bool Cabe() const;
};
