// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the wattmeters are connected: two of them (isolated star and delta,
// the two-wattmeter method, voltage coils common on the phase that carries no
// current coil) or three (grounded star, voltage coils common on the
// neutral). The rules keep the current coils on distinct phases whatever the
// student chooses. Phases: 0 A, 1 B, 2 C, 3 N.

#include <cstdint>
#include <string>

#include "Nucleo.h"

class TLigacaoWattimetros {
public:
   static constexpr int32_t FaseN = 3;

   int32_t numWattimetros = 0;         // 2, 3, or 0 for an unknown connection
   int32_t faseBobina[3] = {0, 0, 0};  // current coils of W1, W2, W3 (-1: no W3)
   int32_t faseComum = 0;              // common point of the voltage coils

   // The number of wattmeters a load connection needs; 0 for a value that
   // names no connection.
   static int32_t NumWattimetros(TLigacaoCarga ligacao);

   // Sets the number for the connection and, for a known one, the default
   // coils: W1 A, W2 B, and W3 C with three wattmeters or -1 with two.
   void DefinePelaLigacao(TLigacaoCarga ligacao);
   // The common point from the coils: the free phase with two wattmeters, N otherwise.
   void AtualizaFaseComum();
   // The student puts W1 on phase p; the coil that held p takes W1's old phase.
   void MudaW1(int32_t p);
   // The student puts W2 on phase p. With three wattmeters W1's phase is
   // refused (W2 keeps its own) and W3 takes the remaining phase; with two,
   // W1's phase sends W2 to the former common phase.
   void MudaW2(int32_t p);
   // True when every coil a calculation reads lies on a phase.
   bool Valida() const;

   // What the student's choice of phase escolhida for coil k (0 W1, 1 W2) did
   // besides, for the screen reader after the phase the coil now shows: why
   // the coil is not on the phase chosen ("a fase A é de W1"), the other coils
   // moved ("W2 passou para A"), the common point moved ("fase comum passou
   // para B"); "" when nothing else changed.
   static std::string EfeitoDaEscolha(const TLigacaoWattimetros& antes,
                                      const TLigacaoWattimetros& depois, int k, int32_t escolhida);

   // "A", "B", "C", "N" for 0 to 3, "!" otherwise.
   static std::string FaseAsString(int32_t fase);
   // 0 to 3 for "A", "B", "C", "N" in either case; -1 for any other text.
   static int32_t FaseAsInt(const std::string& texto);
};
