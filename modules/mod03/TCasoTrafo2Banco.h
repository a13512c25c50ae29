// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A three-phase bank of three single-phase two-winding units, delta-star or
// star-delta: the unit's ratings and impedance drawn from tables, the bank's
// rated line voltages, power and per-unit impedance derived. Free of
// widgets, so a test can draw and solve cases without a window.

#include <array>
#include <cstddef>
#include <cstdint>

#include "CasoMod03.h"
#include "RegistroCaso.h"
#include "TabelaRegistro.h"

class TCasoTrafo2Banco {
public:
   static constexpr int32_t NumModulo = 3;
   static constexpr int32_t NumSubmodulo = 2;
   static constexpr size_t TamanhoRegistro = 56;
   // The record after the two numbers; bytes 12 to 15 are blank.
   static constexpr auto Campos =
       TabelaRegistro(TamanhoRegistro, {{"ligacao", 8, TTipoCampo::Int32},
                                        {"snomUnidade", 16, TTipoCampo::Double},
                                        {"vnomPriUnidade", 24, TTipoCampo::Double},
                                        {"vnomSecUnidade", 32, TTipoCampo::Double},
                                        {"resistencia", 40, TTipoCampo::Double},
                                        {"reatancia", 48, TTipoCampo::Double}});
   static constexpr int numLinhas = 5;
   static constexpr int TamanhoTabela = 10;
   // The widest voltage and rating its edits show: a drawn bank reaches
   // 119.512 kV and 300.0 MVA, wider than the formats' own widths; a
   // thousand kV and MVA, sign included, leaves room for any stored case.
   static constexpr double MaisLargoKV = -8888.888;
   static constexpr double MaisLargoMVA = -8888.8;

   // 0: primary in delta, secondary in star; any other value: primary in
   // star, secondary in delta (1 when drawn).
   enum Ligacao : int32_t { TrianguloEstrela = 0, EstrelaTriangulo = 1 };

   // The tables the draws index, 0 to 9.
   static const std::array<double, TamanhoTabela> PotenciaUnidade;  // MVA
   static const std::array<double, TamanhoTabela> TensaoLinha;      // kV
   static const std::array<double, TamanhoTabela> TensaoFase;       // kV

   // Input data: what a draw sets and a study-case record holds.
   int32_t ligacao = TrianguloEstrela;
   double snomUnidade = 0.0;     // MVA, one unit
   double vnomPriUnidade = 0.0;  // kV, one unit's primary winding
   double vnomSecUnidade = 0.0;  // kV, one unit's secondary winding
   double resistencia = 0.0;     // pu on the unit's ratings
   double reatancia = 0.0;       // pu on the unit's ratings

   // Derived by CalculaRespostas: the bank's line voltages (kV, rounded to
   // g_round_tensao_kv), power (MVA, not rounded) and impedance (pu).
   double vnomPriBanco = 0.0;
   double vnomSecBanco = 0.0;
   double snomBanco = 0.0;
   double resistenciaBanco = 0.0;
   double reatanciaBanco = 0.0;
   std::array<double, numLinhas> valorCalculado{};

   // Whether the primary is in delta: connection 0 only.
   bool PrimarioTriangulo() const { return ligacao == TrianguloEstrela; }

   // A new random case; derives nothing.
   void IniciaExercicio();
   void CalculaRespostas();

   TRegistroCaso Registro() const;
   void GravaRegistro(TRegistroCaso& registro) const;
   // Takes the input data of a record of this exercise and derives the case.
   // A record with a value that is not finite, or whose derived values are
   // not, is refused and leaves this case as it was. Any connection other
   // than 0 is star-delta, as a drawn 1.
   bool LeRegistro(const TRegistroCaso& registro);

   // The answer rows as the window sizes their edits, in row order: each
   // one's format and the widest value its cases hold (CasoMod03::LinhasCabem).
   static std::array<CasoMod03::TLinhaExibida, numLinhas> LinhasExibidas();

private:
   // Every value the window shows fits its edit: the rows, as the window
   // sizes them, and the given data.
   bool Cabe() const;
};
