// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A radial network of a generator, a transformer T1, a line and a
// transformer T2, each with its own ratings and its reactance in per unit of
// them; a common base power and one point whose base voltage is its rated
// voltage. The base voltage is carried from point to point through the
// transformers' rated ratios; at each of the six points the student finds
// the base voltage, the reactance in ohms at the point's rated voltage and
// the reactance in per unit of the common bases. Free of widgets.

#include <array>
#include <cstddef>
#include <cstdint>

#include "CasoMod03.h"
#include "RegistroCaso.h"
#include "TabelaRegistro.h"

class TCasoValoresBaseImpedancias {
public:
   static constexpr int32_t NumModulo = 3;
   static constexpr int32_t NumSubmodulo = 6;
   static constexpr size_t TamanhoRegistro = 136;
   // The record after the two numbers; bytes 20 to 23 are blank.
   static constexpr auto Campos =
       TabelaRegistro(TamanhoRegistro, {{"Sbase", 8, TTipoCampo::Double},
                                        {"PontoFixo", 16, TTipoCampo::Int32},
                                        {"GerSnom", 24, TTipoCampo::Double},
                                        {"GerVnom", 32, TTipoCampo::Double},
                                        {"GerReat", 40, TTipoCampo::Double},
                                        {"T1Snom", 48, TTipoCampo::Double},
                                        {"T1Vnom1", 56, TTipoCampo::Double},
                                        {"T1Vnom2", 64, TTipoCampo::Double},
                                        {"T1Reat", 72, TTipoCampo::Double},
                                        {"LinhaSnom", 80, TTipoCampo::Double},
                                        {"LinhaVnom", 88, TTipoCampo::Double},
                                        {"LinhaReat", 96, TTipoCampo::Double},
                                        {"T2Snom", 104, TTipoCampo::Double},
                                        {"T2Vnom1", 112, TTipoCampo::Double},
                                        {"T2Vnom2", 120, TTipoCampo::Double},
                                        {"T2Reat", 128, TTipoCampo::Double}});
   static constexpr int NumPontos = 6;
   static constexpr int numLinhas = 18;  // base voltages, ohms, per unit: six each

   // Tables the draws pick from.
   static constexpr std::array<double, 10> PotenciaNominal{2, 5, 10, 15, 20, 30, 40, 50, 75, 100};
   static constexpr std::array<double, 7> TensaoGerador{3.8, 8, 11.5, 12, 13.8, 15, 14.2};
   static constexpr std::array<double, 7> ReatanciaGerador{0.15, 0.2, 0.22, 0.24, 0.28, 0.3, 0.25};
   static constexpr std::array<double, 6> ReatanciaTrafo{0.03, 0.04, 0.05, 0.06, 0.07, 0.08};

   // ---- input data (the record's fields) --------------------------------------
   double Sbase = 0.0;      // MVA, the whole network's
   int32_t PontoFixo = 0;   // 0 to 5: the point whose base voltage is its rated one
   double GerSnom = 0.0;    // MVA
   double GerVnom = 0.0;    // kV
   double GerReat = 0.0;    // pu
   double T1Snom = 0.0;     // MVA
   double T1Vnom1 = 0.0;    // kV, generator side
   double T1Vnom2 = 0.0;    // kV, line side
   double T1Reat = 0.0;     // pu
   double LinhaSnom = 0.0;  // MVA
   double LinhaVnom = 0.0;  // kV
   double LinhaReat = 0.0;  // pu
   double T2Snom = 0.0;     // MVA
   double T2Vnom1 = 0.0;    // kV, line side
   double T2Vnom2 = 0.0;    // kV, far side
   double T2Reat = 0.0;     // pu

   // ---- derived by CalculaRespostas ---------------------------------------------
   // Rows 0-5 base voltages (kV, 3 decimals), 6-11 reactances in ohm and
   // 12-17 in per unit (5 decimals), point by point.
   std::array<double, numLinhas> valorCalculado{};

   // The rated voltage, reactance and rated power that a point (0 to 5) uses.
   double TensaoPonto(int ponto) const;
   double ReatanciaPonto(int ponto) const;
   double PotenciaPonto(int ponto) const;
   // The voltage ratio of a point to point 0, from the transformers' ratings.
   double RelacaoPonto(int ponto) const;
   static bool PontoValido(int32_t ponto) { return ponto >= 0 && ponto < NumPontos; }

   // The network's equipment data.
   void SorteiaDadosRede();
   // A new case: the network, the base power and the fixed point, derived.
   void IniciaExercicio();
   // The eighteen values from the input data. A fixed point outside 0 to 5
   // computes nothing (a record never brings one: it is refused).
   void CalculaRespostas();

   TRegistroCaso Registro() const;
   void GravaRegistro(TRegistroCaso& registro) const;
   // Takes a record of this exercise and derives it. Refused, leaving this
   // case as it was: a fixed point outside 0 to 5, a value that is not
   // finite, a zero base power, rated power or rated voltage (each divides,
   // or at the fixed point leaves every base at 0 kV), or a case whose
   // values come out not finite.
   bool LeRegistro(const TRegistroCaso& registro);

   // The answer rows as the window sizes their edits, in row order: each
   // one's format and the widest value its cases hold (CasoMod03::LinhasCabem).
   static std::array<CasoMod03::TLinhaExibida, numLinhas> LinhasExibidas();

private:
   // Every value the window shows fits its edit: the rows, as the window
   // sizes them, and the given data.
   bool Cabe() const;
};
