// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two delta-star transformers T1 and T2 in parallel between a generator bus
// and a secondary bus, with voltage ratios up to 5 % apart: in T1's base (the
// system base) T2 has an off-nominal ratio t. VAB is applied to the primary
// at angle 0. With the secondary open the student finds its VAB, the
// circulating current in T1's secondary and the generator's current; with a
// constant-impedance load, the powers of each transformer and of the load.
// Free of widgets.

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "CasoMod03.h"
#include "RegistroCaso.h"
#include "TabelaRegistro.h"

class TCasoChoqueBases {
public:
   static constexpr int32_t NumModulo = 3;
   static constexpr int32_t NumSubmodulo = 7;
   static constexpr size_t TamanhoRegistro = 120;
   // The record after the two numbers, without a gap.
   static constexpr auto Campos =
       TabelaRegistro(TamanhoRegistro, {{"seqFase", 8, TTipoCampo::Int32},
                                        {"EnrolVaplic", 12, TTipoCampo::Int32},
                                        {"VabAplic", 16, TTipoCampo::Double},
                                        {"Pcarga", 24, TTipoCampo::Double},
                                        {"Qcarga", 32, TTipoCampo::Double},
                                        {"SnomT1", 40, TTipoCampo::Double},
                                        {"VnomPriT1", 48, TTipoCampo::Double},
                                        {"VnomSecT1", 56, TTipoCampo::Double},
                                        {"ResistT1", 64, TTipoCampo::Double},
                                        {"ReatT1", 72, TTipoCampo::Double},
                                        {"SnomT2", 80, TTipoCampo::Double},
                                        {"VnomPriT2", 88, TTipoCampo::Double},
                                        {"VnomSecT2", 96, TTipoCampo::Double},
                                        {"ResistT2", 104, TTipoCampo::Double},
                                        {"ReatT2", 112, TTipoCampo::Double}});
   static constexpr int numLinhas = 15;

   static constexpr std::array<double, 12> PotenciaNominal{4,  8,  10, 12, 15, 18,
                                                           20, 25, 30, 40, 50, 100};
   static constexpr std::array<std::pair<double, double>, 11> TensoesT1{{{2.3, 34.5},
                                                                         {3.8, 138},
                                                                         {11.2, 230},
                                                                         {13.8, 3.8},
                                                                         {22, 11.2},
                                                                         {34.5, 13.8},
                                                                         {138, 13.8},
                                                                         {230, 22},
                                                                         {345, 138},
                                                                         {500, 230},
                                                                         {69, 13.8}}};

   // ---- input data (the record's fields) --------------------------------------
   double SnomT1 = 0.0, SnomT2 = 0.0;        // MVA
   double VnomPriT1 = 0.0, VnomSecT1 = 0.0;  // kV
   double VnomPriT2 = 0.0, VnomSecT2 = 0.0;  // kV
   double ResistT1 = 0.0, ReatT1 = 0.0;      // pu of T1's ratings
   double ResistT2 = 0.0, ReatT2 = 0.0;      // pu of T2's ratings
   int32_t seqFase = 0;                      // 0 "direta", otherwise "inversa"
   int32_t EnrolVaplic = 0;                  // kept in the record; VAB is always on the primary
   double VabAplic = 0.0;                    // kV, at angle 0
   double Pcarga = 0.0, Qcarga = 0.0;        // MW, MVAr at T1's nominal secondary voltage

   // ---- derived by CalculaRespostas ---------------------------------------------
   double delta = 0.0;                     // +30 "direta", -30 "inversa"
   double Sb = 0.0, Vbp = 0.0, Vbs = 0.0;  // the system base: T1's ratings
   double t = 0.0;                         // T2's off-nominal ratio
   double VanSecMod = 0.0;  // |VAN| on the loaded secondary, pu; given to the student
   // The format of VanSecMod beside the rows.
   inline static const std::string FormatoVanSec = "%8.6f";
   std::array<double, numLinhas> valorCalculado{};

   // T2's candidate voltages, unrounded: a = sorteio(0.1) + 0.95 then
   // b = sorteio(0.1) + 0.95 times T1's, accepted when the ratio quotient lies
   // in [0.95, 1.05]; at most 1000 candidates, after which T2 takes T1's own
   // voltages (quotient 1), so a case never keeps the previous case's data.
   static std::pair<double, double> SorteiaTensoesT2(double vpT1, double vsT1,
                                                     const std::function<double(double)>& sorteio);
   // (Vp1 / Vs1) / (Vp2 / Vs2).
   static double QuocienteRelacoes(double vp1, double vs1, double vp2, double vs2);

   void SorteiaDadosTransformadores();
   void SorteiaDadosCaso();
   void IniciaExercicio();
   void CalculaRespostas();

   TRegistroCaso Registro() const;
   void GravaRegistro(TRegistroCaso& registro) const;
   // Refused, leaving this case as it was: a value that is not finite, a
   // zero rated power or nominal voltage (each one divides), or a case whose
   // values come out not finite (a zero impedance). A load of 0 MW and
   // 0 MVAr is no load.
   bool LeRegistro(const TRegistroCaso& registro);

   // The answer rows as the window sizes their edits, in row order: each
   // one's format and the widest value its cases hold (CasoMod03::LinhasCabem).
   static std::array<CasoMod03::TLinhaExibida, numLinhas> LinhasExibidas();

private:
   // Every value the window shows fits its edit: the rows, as the window
   // sizes them, and the given data.
   bool Cabe() const;
};
