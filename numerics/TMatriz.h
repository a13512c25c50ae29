// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shape, name and row order common to the matrix implementations.

#include <string>
#include <vector>

#include "VTMatriz.h"

class TMatriz : public VTMatriz {
   QV_CLASSE(TMatriz, VTMatriz)

public:
   TMatriz(int p, int q, int r, VTTempoCPU* tempo, const std::string& nome);
   ~TMatriz() noexcept(false) override {}

   bool EstruturaIdentica(VTMatriz* outra) override;

   bool PM_GetMatrizFatorada() const override { return fatorada_; }
   bool PM_GetMatrizQuadrada() const override;
   int PM_GetTipo() const override { return tipo_; }
   int PM_GetNumColunas() const override;
   int PM_GetNumDimensoes() const override { return numDimensoes_; }
   int PM_GetNumElementos() const override { return numElementos_; }
   int PM_GetNumLinhas() const override;
   int PM_GetNumPlanos() const override;

   // Square matrices only: every row back in its own place.
   bool ReiniciaOrdemLinhas();

protected:
   bool fatorada_ = false;
   int numDimensoes_ = 0;
   int tam1_ = 0;
   int tam2_ = 0;
   int tam3_ = 0;
   int numElementos_ = 0;
   int tipo_ = -1;
   std::vector<int> ordemLinhas_;  // empty until the first reset
   std::string nome_;
   VTTempoCPU* tempo_ = nullptr;  // kept for the interface, never used
};
