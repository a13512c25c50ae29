// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one phasor-set object of the system: every exercise window empties it,
// adds its sets and shows its phasor-diagram window, which draws what it holds.

#include <complex>
#include <string>

#include "Classes.h"

// What a set of three phasors holds: the diagram names its phasors after it
// (A, B, C; AB, BC, CA; 0, 1, 2; 0, alfa, beta) and keeps the sequence sets
// apart. A set's group travels as an int (InsereFasores, ConjuntoFasores).
enum TGrupoFasores : int {
   GrupoTensoesFase = 0,
   GrupoTensoesLinha = 1,
   GrupoTensoesFaseSimetricas = 2,
   GrupoTensoesLinhaSimetricas = 6,
   GrupoCorrentesFase = 10,
   GrupoCorrentesLinha = 11,
   GrupoCorrentesFaseSimetricas = 12,
   GrupoCorrentesLinhaSimetricas = 16,
   GrupoComponentesFase = 20,
   GrupoComponentesSimetricas = 21,
   GrupoComponentesClarke = 22,
   // The three phase voltages, drawn with the line voltages they compose.
   GrupoComposicaoTensoesLinha = 23,
   // The three phase currents of a delta, drawn with the line currents they compose.
   GrupoComposicaoCorrentesLinha = 24,
};

struct ConjuntoFasores {
   int grupo = GrupoTensoesFase;
   std::string titulo;
   std::string unidade;
   std::complex<double> fasor[3];
   double escala = 0.0;  // magnitude drawn at full scale; 0 lets the window choose
};

class VTFasores : public TObject {
   QV_CLASSE(VTFasores, TObject)

public:
   ~VTFasores() noexcept(false) override {}

   // Adds one set; reads exactly three phasors (rectangular) and copies the texts.
   virtual void InsereFasores(int grupo, const std::string& titulo, const std::string& unidade,
                              const std::complex<double>* fasores, double escala) = 0;
   virtual int PM_GetNumConjuntos() = 0;
   virtual const ConjuntoFasores* PM_GetConjunto(int i) = 0;  // null outside 0..count-1
   virtual void LimpaFasores() = 0;
};
