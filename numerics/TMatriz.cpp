// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMatriz.h"

#include <climits>
#include <new>

// The sizes read outward in: q <= 0 gives a vector of p, r <= 0 a matrix of p rows by q columns,
// otherwise p planes of q rows by r columns; (2, 3, 4) gives 24 elements. With p <= 0 every member
// keeps its default, so the object reports no dimensions and no elements.
TMatriz::TMatriz(int p, int q, int r, VTTempoCPU* tempo, const std::string& nome) {
   if (p <= 0)
      return;
   // The element count must fit the int the interface answers with; a larger
   // request fails like an allocation would.
   long long numElementos = p;
   if (q <= 0) {
      numDimensoes_ = 1;
   } else if (r <= 0) {
      numDimensoes_ = 2;
      numElementos *= q;
      tam2_ = q;
   } else {
      numDimensoes_ = 3;
      numElementos *= q;
      // Multiplying by r only once p times q fits an int keeps the product inside long long; a
      // larger p times q already fails the check below.
      if (numElementos <= INT_MAX)
         numElementos *= r;
      tam2_ = q;
      tam3_ = r;
   }
   if (numElementos > INT_MAX)
      throw std::bad_alloc();
   tam1_ = p;
   numElementos_ = static_cast<int>(numElementos);
   tempo_ = tempo;
   nome_ = nome;
   fatorada_ = false;
   tipo_ = -1;
}

bool TMatriz::EstruturaIdentica(VTMatriz* outra) {
   if (!outra)
      return false;
   // Shape is compared through the getters, so a matrix of another implementation can match;
   // element type is not compared.
   return numDimensoes_ == outra->PM_GetNumDimensoes() &&
          PM_GetNumColunas() == outra->PM_GetNumColunas() &&
          PM_GetNumLinhas() == outra->PM_GetNumLinhas() &&
          PM_GetNumPlanos() == outra->PM_GetNumPlanos();
}

bool TMatriz::PM_GetMatrizQuadrada() const {
   return numDimensoes_ == 2 && tam1_ == tam2_;
}

int TMatriz::PM_GetNumColunas() const {
   switch (numDimensoes_) {
      case 1:
         return tam1_;
      case 2:
         return tam2_;
      case 3:
         return tam3_;
      default:
         return 0;
   }
}

int TMatriz::PM_GetNumLinhas() const {
   switch (numDimensoes_) {
      case 2:
         return tam1_;
      case 3:
         return tam2_;
      default:
         return 0;
   }
}

int TMatriz::PM_GetNumPlanos() const {
   return numDimensoes_ == 3 ? tam1_ : 0;
}

bool TMatriz::ReiniciaOrdemLinhas() {
   // Only square matrices of type 1 or 2 get an order; a 3x3 one gets 0, 1, 2.
   if (!PM_GetMatrizQuadrada() || (tipo_ != 1 && tipo_ != 2))
      return false;
   const int linhas = PM_GetNumLinhas();
   ordemLinhas_.resize(static_cast<size_t>(linhas));
   for (int i = 0; i < linhas; ++i)
      ordemLinhas_[static_cast<size_t>(i)] = i;
   return true;
}
