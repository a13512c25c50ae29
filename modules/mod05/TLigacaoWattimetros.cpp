// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLigacaoWattimetros.h"

#include "Rtl.h"

namespace {
// Only A, B and C (0 to 2) can carry a current coil; the neutral cannot.
bool FaseDeCorrente(int32_t fase) {
   return fase >= 0 && fase <= 2;
}
}  // namespace

// Isolated star and delta use two wattmeters and grounded star three; any other value gives 0,
// which makes Valida fail.
int32_t TLigacaoWattimetros::NumWattimetros(TLigacaoCarga ligacao) {
   switch (ligacao) {
      case TLigacaoCarga::EstrelaIsolada:
      case TLigacaoCarga::Triangulo:
         return 2;
      case TLigacaoCarga::EstrelaAterrada:
         return 3;
      default:
         return 0;
   }
}

// Resets to W1 on A and W2 on B. With two meters, W3 is unused (-1) and the common phase comes out
// as 3 - 0 - 1 = 2, C. With three, W3 takes C and the common phase is FaseN.
void TLigacaoWattimetros::DefinePelaLigacao(TLigacaoCarga ligacao) {
   numWattimetros = NumWattimetros(ligacao);
   if (numWattimetros == 2) {
      faseComum = 2;
      faseBobina[2] = -1;
   } else if (numWattimetros == 3) {
      faseComum = FaseN;
      faseBobina[2] = 2;
   }
   faseBobina[0] = 0;
   faseBobina[1] = 1;
   AtualizaFaseComum();
}

// With two coils on distinct phases from 0 to 2, the common phase is the one left over, because
// the three sum to 3. For example, W1 on A (0) and W2 on C (2) give 3 - 0 - 2 = 1, B.
void TLigacaoWattimetros::AtualizaFaseComum() {
   if (numWattimetros == 2)
      faseComum = 3 - faseBobina[0] - faseBobina[1];
   else
      faseComum = FaseN;
}

// If another meter already holds p, it takes W1's old phase, so no two coils share a phase. With
// W1 on A and W2 on B, MudaW1(B) gives W1 on B and W2 on A.
void TLigacaoWattimetros::MudaW1(int32_t p) {
   if (FaseDeCorrente(p) && numWattimetros >= 2) {
      const int32_t antiga = faseBobina[0];
      faseBobina[0] = p;
      if (faseBobina[1] == p)
         faseBobina[1] = antiga;
      else if (numWattimetros == 3 && faseBobina[2] == p)
         faseBobina[2] = antiga;
   }
   AtualizaFaseComum();
}

void TLigacaoWattimetros::MudaW2(int32_t p) {
   if (FaseDeCorrente(p)) {
      if (numWattimetros == 3) {
         if (p != faseBobina[0])
            faseBobina[1] = p;
         faseBobina[2] = 3 - faseBobina[0] - faseBobina[1];
      } else if (numWattimetros == 2) {
         // Choosing W1's phase for W2 moves W2 to the old common phase, read before it is
         // recomputed. With W1 on A, W2 on B and C common, MudaW2(A) gives W2 on C and B common.
         faseBobina[1] = p == faseBobina[0] ? faseComum : p;
      }
   }
   AtualizaFaseComum();
}

// Only the coils in use are checked.
bool TLigacaoWattimetros::Valida() const {
   if (numWattimetros != 2 && numWattimetros != 3)
      return false;
   for (int j = 0; j < numWattimetros; ++j) {
      if (!FaseDeCorrente(faseBobina[j]))
         return false;
   }
   return faseComum >= 0 && faseComum <= FaseN;
}

std::string TLigacaoWattimetros::EfeitoDaEscolha(const TLigacaoWattimetros& antes,
                                                 const TLigacaoWattimetros& depois, int k,
                                                 int32_t escolhida) {
   if (k < 0 || k > 1)
      return {};
   const auto nome = [](int j) { return "W" + std::to_string(j + 1); };
   std::string texto;
   const auto junta = [&texto](const std::string& parte) {
      texto += (texto.empty() ? "" : ", ") + parte;
   };
   // Said when the choice did not stick: which other meter holds that phase. With two meters (W1
   // on A, W2 on B), choosing A for W2 yields "a fase A é de W1, fase comum passou para B".
   if (depois.faseBobina[k] != escolhida) {
      for (int j = 0; j < 3; ++j) {
         if (j != k && depois.faseBobina[j] == escolhida && FaseDeCorrente(escolhida))
            junta("a fase " + FaseAsString(escolhida) + " é de " + nome(j));
      }
   }
   for (int j = 0; j < 3; ++j) {
      if (j != k && depois.faseBobina[j] != antes.faseBobina[j] &&
          FaseDeCorrente(depois.faseBobina[j]))
         junta(nome(j) + " passou para " + FaseAsString(depois.faseBobina[j]));
   }
   if (depois.faseComum != antes.faseComum)
      junta("fase comum passou para " + FaseAsString(depois.faseComum));
   return texto;
}

std::string TLigacaoWattimetros::FaseAsString(int32_t fase) {
   switch (fase) {
      case 0:
         return "A";
      case 1:
         return "B";
      case 2:
         return "C";
      case 3:
         return "N";
      default:
         return "!";
   }
}

// The inverse of FaseAsString for A, B, C and N, compared through SameTextIC; any other text gives
// -1.
int32_t TLigacaoWattimetros::FaseAsInt(const std::string& texto) {
   static const char* const nomes[] = {"A", "B", "C", "N"};
   for (int32_t k = 0; k < 4; ++k) {
      if (SameTextIC(texto, nomes[k]))
         return k;
   }
   return -1;
}
