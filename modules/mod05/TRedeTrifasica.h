// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unbalanced three-phase network and its solution, free of widgets: an
// ideal star generator, the series impedance matrix of the line sections
// (mutual couplings included) and a star load, isolated or returning to the
// generator neutral through zN, or a delta converted to its equivalent star.
// The line currents come from complex 3x3 matrices; from them the load
// voltages, the star point's displacement, the powers per phase at both ends,
// the losses and the readings of two or three wattmeters. The network is
// the window's case: it takes the typed texts, gives back the texts to show,
// and writes and reads its own study-case record (DadosArquivoMod05).

#include <complex>
#include <cstdint>
#include <memory>
#include <string>

#include "Nucleo.h"
#include "RegistroCaso.h"
#include "TLigacaoWattimetros.h"
#include "TTextosRede.h"
#include "TTextosTrecho.h"
#include "strTensoesCorrentes.h"

class VTMatriz;

class TRedeTrifasica {
public:
   using Complexo = std::complex<double>;

   static constexpr int dimensao = 3;
   // The most sections a network holds: the window's count edit is sized for
   // five digits, so this is the largest count it shows whole. A study case
   // could otherwise set the count to any int32, and one more section would
   // then overflow it.
   static constexpr int32_t MaxTrechos = 99999;
   // What a calculation found.
   enum class TSolucao {
      Ok,
      SemSolucao  // the system has no solution (or none in finite numbers)
   };

   TRedeTrifasica();
   ~TRedeTrifasica();
   TRedeTrifasica(const TRedeTrifasica&) = delete;
   TRedeTrifasica& operator=(const TRedeTrifasica&) = delete;

   // ---- input ----------------------------------------------------------------
   int32_t seqFase = 0;  // 0 direct (A, B, C), any other inverse (A, C, B)
   TLigacaoCarga ligacaoCarga = TLigacaoCarga::EstrelaIsolada;
   double vanMod = 0.0;  // generator phase voltage VAN, V
   double vanFas = 0.0;  // degrees
   // The load as the student typed it, ohm: phases A, B, C (for the delta the
   // branches AB, BC, CA) and the neutral. A phase whose R and X are both
   // zero is open. The solution never changes them.
   Complexo zA{}, zB{}, zC{}, zN{};
   TLigacaoWattimetros wattimetros;
   int32_t numTrechos = 0;
   // The resistance of an open phase and the admittance of a shorted star phase.
   double valorInfinito = 1e10;

   // The network impedance matrix, the sum of the inserted sections (ohm).
   VTMatriz& ZRede() const { return *zRede; }
   // The load impedance matrix of the last calculation.
   VTMatriz& ZCarga() const { return *zCarga; }

   // Adds a section: r and x in ohm/km, row by row, times the length in km.
   // False, adding nothing, when the network already holds MaxTrechos.
   bool InsereTrecho(const double r[3][3], const double x[3][3], double comprimento);
   // No section, a zero network matrix.
   void ReiniciaRede();
   // The defaults of a new network: the generator at 13.8 kV line voltage
   // and 0°, direct sequence, an isolated star of zero impedances with its
   // wattmeters, no section.
   void IniciaDados();

   // ---- the window's texts ---------------------------------------------------
   // A value as the windows show it; "---" for one that is no finite number.
   static std::string Texto(const std::string& formato, double valor);
   // Takes the generator's voltage and the load as typed: an empty or
   // unreadable text counts as 0.
   void LeTextos(const TTextosRede& textos);
   // The texts of the generator's voltage and of the load; a part of the
   // load that is zero gives an empty text, as the student left it.
   TTextosRede Textos() const;
   // Adds the section as typed (an empty or unreadable text counts as 0);
   // false as InsereTrecho.
   bool InsereTrecho(const TTextosTrecho& trecho);
   // The texts of a section of the given impedances, ohm/km.
   static TTextosTrecho TextosTrecho(const double r[3][3], const double x[3][3]);

   // ---- the study-case record ----------------------------------------------------
   // The input as the record keeps it: the load as typed (not the open
   // phases or the star of a delta that a calculation used).
   TRegistroCaso Registro() const;
   // Whether the program would read the record back (a value not finite, or
   // wider than the edit that shows it, would be refused): only such a
   // record is saved.
   bool RegistroLegivel() const;
   // Takes the input of a record of this window. False, leaving the network
   // exactly as it was, for a record DadosArquivoMod05 refuses.
   bool LeRegistro(const TRegistroCaso& registro);

   // ---- solution -------------------------------------------------------------
   // The whole calculation. SemSolucao when the equations cannot be solved
   // (a singular system, load admittances that cancel, a delta whose three
   // branches sum to zero) or give values that are not finite numbers; the
   // results then hold zeros and must not be shown.
   TSolucao Calcula();
   // The steps of Calcula, in its order.
   void CalculaTensaoGerador();
   bool MontaMatrizCarga();
   bool ConverteCargaDeltaYiso();
   bool CalculaCargaYiso();
   bool CalculaCargaYaterr();
   void CalculaValoresAdicionais();

   // The record for the results window, pointing into this network.
   strTensoesCorrentes Resultados() const;

   // ---- results --------------------------------------------------------------
   Complexo zEstrela[3] = {};       // the star the solution used (open phases, delta converted)
   Complexo tensaoGerador[3] = {};  // VA, VB, VC
   Complexo correntesRede[4] = {};  // IA, IB, IC, ground current of the grounded star
   Complexo tensoesCarga[4] = {};   // VA'N, VB'N, VC'N, VN'N
   Complexo tensoesZ[4] = {};       // across the star impedances (isolated star, delta)
   Complexo sGeracao[3] = {}, sCarga[3] = {}, sPerdas[3] = {};
   Complexo sGeracaoTotal{}, sCargaTotal{}, sPerdasTotal{};
   double wGeracao[3] = {}, wCarga[3] = {};
   double wGeracaoTotal = 0.0, wCargaTotal = 0.0;

private:
   void ZeraResultados();
   bool ResultadosFinitos() const;

   std::unique_ptr<VTMatriz> zCarga;
   std::unique_ptr<VTMatriz> zRede;
};
