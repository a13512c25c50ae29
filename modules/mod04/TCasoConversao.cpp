// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCasoConversao.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "DadosArquivoMod04.h"
#include "Nucleo.h"
#include "VTMatriz.h"

// Pair k's two texts lie at PosSeq(k) = 2k and 2k + 1, so k = 2 reads texts 4 and 5. They are read
// in formaSeqD, and an empty or unparsable text counts as 0.
void TCasoConversao::LeSequencia(TConversor& c) const {
   for (int k = 0; k < 3; ++k) {
      const auto p = static_cast<size_t>(PosSeq(k));
      c.vetOrigem[k] = TConversor::LePar(origem[p], origem[p + 1], formaSeqD);
   }
}

// Element (i, j) reads texts PosMat(i, j) = 6 + 6i + 2j and the one after. Row 1, column 2 gives
// 16 and 17, and (2, 2) gives 22 and 23, the last of the 24.
void TCasoConversao::LeMatriz(TConversor& c) const {
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         const auto p = static_cast<size_t>(PosMat(i, j));
         c.MatOrigem()->PM_SetC2(i, j, TConversor::LePar(origem[p], origem[p + 1], formaMatD));
      }
   }
}

// Both texts come from this case's own converter, so they use its fmtNumero and fmtAngulo even
// when the value was computed elsewhere.
void TCasoConversao::EscreveTextos(Textos& textos, int pos, TConversor::Complexo valor,
                                   int forma) const {
   auto [a, b] = conversor.EscrevePar(valor, forma);
   const auto p = static_cast<size_t>(pos);
   textos[p] = std::move(a);
   textos[p + 1] = std::move(b);
}

namespace {
// The refusal of a result that would not show whole, naming it ("1.38e+304")
// and what an edit shows.
std::string MensagemRecusa(const char* secao, double numero) {
   if (!std::isfinite(numero)) {
      return std::string("A conversão não foi feita: um resultado ") + secao +
             " é grande demais para ser calculado. Confira os valores de origem.";
   }
   return std::string("A conversão não foi feita: o resultado ") + DoubleToStr("%.6g", numero) +
          " " + secao + " não cabe inteiro no seu campo, que mostra valores de " +
          DoubleToStr("%.6f", TConversor::MenorValorInteiro) + " a " +
          DoubleToStr("%.6f", TConversor::MaiorValorInteiro) + ". Confira os valores de origem.";
}
}  // namespace

std::string TCasoConversao::Recusa() const {
   // The trial converter takes the same formats as the one that will show the results, so the fit
   // it checks is the fit the edits will get.
   TConversor prova;
   prova.fmtNumero = conversor.fmtNumero;
   prova.fmtAngulo = conversor.fmtAngulo;
   // Equal systems convert nothing: the destination keeps values it showed
   // before, and the fresh converter's zeros stand for them here.
   if (sequencia) {
      LeSequencia(prova);
      prova.ConverteSequencia(compD, compR);
      for (const TConversor::Complexo& v : prova.vetDestino)
         if (const auto numero = prova.NumeroQueNaoCabe(v, formaSeqR))
            return MensagemRecusa("da sequência", *numero);
   }
   // Each section is tried only when switched on, and the first value that does not fit ends the
   // search. A sequence refusal therefore hides any matrix overflow until the next try.
   if (matriz) {
      LeMatriz(prova);
      prova.ConverteMatriz(compD, compR);
      for (int i = 0; i < 3; ++i)
         for (int j = 0; j < 3; ++j)
            if (const auto numero =
                    prova.NumeroQueNaoCabe(prova.MatDestino()->PM_GetC2(i, j), formaMatR))
               return MensagemRecusa("da matriz", *numero);
   }
   return {};
}

std::string TCasoConversao::Converte() {
   // Recusa works on its own converter, so a refusal returns before conversor or destino is
   // touched. Only after it passes are the same texts read again into the converter that keeps the
   // results.
   if (std::string recusa = Recusa(); !recusa.empty())
      return recusa;
   if (sequencia) {
      LeSequencia(conversor);
      conversor.ConverteSequencia(compD, compR);
      for (int k = 0; k < 3; ++k)
         EscreveTextos(destino, PosSeq(k), conversor.vetDestino[k], formaSeqR);
   }
   if (matriz) {
      LeMatriz(conversor);
      conversor.ConverteMatriz(compD, compR);
      for (int i = 0; i < 3; ++i)
         for (int j = 0; j < 3; ++j)
            EscreveTextos(destino, PosMat(i, j), conversor.MatDestino()->PM_GetC2(i, j), formaMatR);
   }
   return {};
}

// Both sections are read before the record is built, so d.seq and d.mat hold what the edits held.
// The converter's origin changes as well, even for a section switched off.
TRegistroCaso TCasoConversao::GravaRegistro() {
   LeSequencia(conversor);
   LeMatriz(conversor);
   DadosArquivoMod04 d;
   // The switches are stored as 1 or 0, and LeRegistro reads any nonzero value as on.
   d.sequencia = sequencia ? 1 : 0;
   d.matriz = matriz ? 1 : 0;
   d.formaSeqD = formaSeqD;
   d.formaSeqR = formaSeqR;
   d.formaMatD = formaMatD;
   d.formaMatR = formaMatR;
   d.compD = compD;
   d.compR = compR;
   for (int i = 0; i < 3; ++i) {
      d.seq[i] = conversor.vetOrigem[i];
      for (int j = 0; j < 3; ++j)
         d.mat[i][j] = conversor.MatOrigem()->PM_GetC2(i, j);
   }
   return d.MontaRegistro();
}

bool TCasoConversao::LeRegistro(const TRegistroCaso& registro) {
   DadosArquivoMod04 d;
   // When the check fails, the function returns before any member is assigned, which keeps the
   // case unchanged.
   if (!d.LeRegistro(registro))
      return false;
   // Nothing below can fail: the record was checked whole.
   sequencia = d.sequencia != 0;
   matriz = d.matriz != 0;
   formaSeqD = d.formaSeqD;
   formaSeqR = d.formaSeqR;
   formaMatD = d.formaMatD;
   formaMatR = d.formaMatR;
   compD = d.compD;
   compR = d.compR;
   // Emptying both sides first means a section switched off in the record shows no texts. Its
   // converter origin, though, keeps whatever it held before.
   origem = {};
   destino = {};
   for (int i = 0; i < 3; ++i) {
      if (sequencia) {
         conversor.vetOrigem[i] = d.seq[i];
         EscreveTextos(origem, PosSeq(i), d.seq[i], formaSeqD);
      }
      if (matriz) {
         for (int j = 0; j < 3; ++j) {
            conversor.MatOrigem()->PM_SetC2(i, j, d.mat[i][j]);
            // The text is written from the value just stored in the matrix, so origem shows what
            // the converter will convert.
            EscreveTextos(origem, PosMat(i, j), conversor.MatOrigem()->PM_GetC2(i, j), formaMatD);
         }
      }
   }
   return true;
}
