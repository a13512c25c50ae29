// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A three-phase bank of three single-phase three-winding units, primary and
// secondary in star, tertiary in delta: the unit's ratings drawn from a
// table, its three short-circuit test impedances drawn until the equivalent
// star has positive branches; the bank's rated line voltages and powers and
// the star's branches derived. Free of widgets, so a test can draw and solve
// cases without a window.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "CasoMod03.h"
#include "RegistroCaso.h"
#include "TabelaRegistro.h"

class TCasoTrafo3Banco {
public:
   static constexpr int32_t NumModulo = 3;
   static constexpr int32_t NumSubmodulo = 3;
   static constexpr size_t TamanhoRegistro = 104;
   // The record after the two numbers, without a gap.
   static constexpr auto Campos =
       TabelaRegistro(TamanhoRegistro, {{"snomUnidade", 8, TTipoCampo::Double, 3},
                                        {"vnomUnidade", 32, TTipoCampo::Double, 3},
                                        {"ensaioR", 56, TTipoCampo::Double, 3},
                                        {"ensaioX", 80, TTipoCampo::Double, 3}});
   static constexpr int numLinhas = 12;
   static constexpr int TamanhoTabela = 10;
   // The widest voltage and rating its edits show: a drawn bank reaches
   // 500.000 kV and 120.0 MVA, wider than the formats' own widths; a
   // thousand kV and MVA, sign included, leaves room for any stored case.
   static constexpr double MaisLargoKV = -8888.888;
   static constexpr double MaisLargoMVA = -8888.8;

   // Windings, in the order of every triple below.
   enum Enrolamento { Pri = 0, Sec = 1, Ter = 2 };
   // Winding pairs of the tests: primary-secondary, secondary-tertiary,
   // tertiary-primary.
   enum Par { PS = 0, ST = 1, TP = 2 };

   using TTrio = std::array<double, 3>;

   // One row of the ratings table: three powers (MVA) and three winding
   // voltages (kV): star windings phase voltages, the delta tertiary a line
   // voltage.
   struct TLinhaTabela {
      TTrio potencia;
      TTrio tensao;
   };
   static const std::array<TLinhaTabela, TamanhoTabela> Tabela;

   // The test impedances (per unit on the primary's rated power).
   struct TEnsaios {
      TTrio r{};  // PS, ST, TP
      TTrio x{};
   };
   // Known good test impedances: what a draw keeps when every try fails.
   static const TEnsaios EnsaiosReserva;

   // Input data: what a draw sets and a study-case record holds.
   TTrio snomUnidade{};  // MVA, Pri/Sec/Ter
   TTrio vnomUnidade{};  // kV, Pri/Sec/Ter
   TEnsaios ensaio;

   // Derived by CalculaRespostas.
   TTrio vnomBanco{};  // kV, line voltages, not rounded
   TTrio snomBanco{};  // MVA, not rounded
   TTrio rEstrela{};   // pu, branches of the equivalent star, Pri/Sec/Ter
   TTrio xEstrela{};
   // Voltages, powers, branch resistances, branch reactances (Pri/Sec/Ter each).
   std::array<double, numLinhas> valorCalculado{};

   // A new random case; derives nothing.
   void IniciaExercicio();
   // The test impedances: drawn with sorteio(x) (a value from 0 up to x)
   // until every branch of the equivalent star is positive, at most 1000
   // tries, then rounded to g_round_imped_ohm decimals. Should every try
   // fail, EnsaiosReserva is taken, so a drawn case never has a branch at or
   // below zero.
   static TEnsaios SorteiaEnsaios(const std::function<double(double)>& sorteio);
   // The branches of the equivalent star from the three tests, not rounded.
   static TTrio Estrela(const TTrio& ensaio);
   static bool EstrelaPositiva(const TEnsaios& ensaios);

   void CalculaRespostas();

   TRegistroCaso Registro() const;
   void GravaRegistro(TRegistroCaso& registro) const;
   // Takes the input data of a record of this exercise and derives the case.
   // A record with a value that is not finite, or whose derived values are
   // not, is refused and leaves this case as it was. Test impedances whose
   // star has a branch at or below zero are taken and shown as they are.
   bool LeRegistro(const TRegistroCaso& registro);

   // The answer rows as the window sizes their edits, in row order: each
   // one's format and the widest value its cases hold (CasoMod03::LinhasCabem).
   static std::array<CasoMod03::TLinhaExibida, numLinhas> LinhasExibidas();

private:
   // Every value the window shows fits its edit: the rows, as the window
   // sizes them, and the given data.
   bool Cabe() const;
};
