// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five base quantities of a per-unit system: power and voltage drawn,
// current, impedance and admittance derived, two of the five given to the
// student. Free of widgets, so a test can draw and solve cases without a
// window.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "RegistroCaso.h"
#include "TabelaRegistro.h"

class TCasoRelacoesGrandezasBase {
public:
   static constexpr int32_t NumModulo = 3;
   static constexpr int32_t NumSubmodulo = 1;
   static constexpr size_t TamanhoRegistro = 40;
   // The record after the two numbers; bytes 20 to 23 are blank.
   static constexpr auto Campos =
       TabelaRegistro(TamanhoRegistro, {{"tipoSistema", 8, TTipoCampo::Int32},
                                        {"linhaFornecida", 12, TTipoCampo::Int32, 2},
                                        {"sBase", 24, TTipoCampo::Double},
                                        {"vBase", 32, TTipoCampo::Double}});
   static constexpr int numLinhas = 5;

   enum TipoSistema : int32_t { Monofasico = 0, Trifasico = 1 };
   enum Linha : int32_t { LinhaSbase = 0, LinhaVbase, LinhaIbase, LinhaZbase, LinhaYbase };

   // Input data: what a draw sets and a study-case record holds.
   int32_t tipoSistema = Monofasico;
   std::array<int32_t, 2> linhaFornecida{LinhaSbase, LinhaVbase};
   double sBase = 0.0;  // VA
   double vBase = 0.0;  // V, line voltage in a three-phase system

   // Derived by CalculaGrandezasDerivadas.
   double iBase = 0.0;  // A
   double zBase = 0.0;  // ohm
   double yBase = 0.0;  // S
   // Power, voltage, current, impedance and admittance: one value per row.
   std::array<double, numLinhas> valorCalculado{};

   // A new random case: system type, given rows, power and voltage. Derives
   // nothing.
   void IniciaExercicio();
   // The second given row: drawn with sorteio(4) until it differs from the
   // first and the pair is not impedance with admittance, at most 1000
   // draws; should every draw fail, the first row in order that fits is
   // taken, so a drawn case always follows the rule.
   static int32_t SorteiaSegundaFornecida(int32_t primeira, const std::function<int(int)>& sorteio);
   // A pair of given rows that a draw may give.
   static bool ParValido(int32_t primeira, int32_t segunda);

   // Current, impedance and admittance, each rounded to what "%11.4e" shows
   // right after it is computed; fills valorCalculado.
   void CalculaGrandezasDerivadas();
   // Both given rows lie in 0 to 4; otherwise no row is given.
   bool TemFornecidas() const;

   // The whole record: the two identifiers, then the fields.
   TRegistroCaso Registro() const;
   // The input data at their offsets, after the identifiers (offset 8 on).
   void GravaRegistro(TRegistroCaso& registro) const;
   // Takes the input data of a record of this exercise and derives the case.
   // A record whose system type is neither single- nor three-phase, whose
   // power or voltage is zero or not finite, or whose derived values are not
   // finite, is refused and leaves this case as it was. Given rows are taken
   // as they stand (outside 0 to 4 no row is given).
   bool LeRegistro(const TRegistroCaso& registro);

private:
   // Every value the window shows fits its edit: the rows, as the window
   // sizes them, and the given data.
   bool Cabe() const;
};
