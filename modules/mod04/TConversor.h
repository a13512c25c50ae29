// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The converter's data and arithmetic, free of widgets: the origin, phase
// intermediate and destination of a sequence and of a 3x3 matrix, the four
// transformation matrices, the conversion paths between phase (0),
// symmetrical (1) and Clarke (2) components, and the texts of a value pair.

#include <array>
#include <complex>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "VTFasores.h"

class VTMatriz;

class TConversor {
public:
   using Complexo = std::complex<double>;
   using ParTextos = std::pair<std::string, std::string>;

   static constexpr int Fase = 0;
   static constexpr int Simetricas = 1;
   static constexpr int Clarke = 2;
   // Display form of a pair: 0 polar (magnitude, degrees); any other rectangular.
   static constexpr int Polar = 0;
   static constexpr int Retangular = 1;
   static constexpr int DimMatriz = 3;

   TConversor();
   ~TConversor();
   TConversor(const TConversor&) = delete;
   TConversor& operator=(const TConversor&) = delete;

   // ---- the component systems --------------------------------------------------
   // The index the other group takes when it holds the one just chosen:
   // phase pushes it to symmetrical, symmetrical to Clarke, Clarke to phase.
   static int IndiceOutroGrupo(int escolhido);
   // Column labels; any index but 0 and 1 reads as Clarke.
   static std::array<std::string, 3> Rotulos(int sistema);
   static TGrupoFasores GrupoFasores(int sistema);
   static std::string TituloFasores(int sistema);

   // ---- texts of a pair ----------------------------------------------------------
   // What the two edits of a pair hold in a display form: the headings of a pair.
   static std::array<std::string, 2> PartesPar(int forma);
   // An empty or unparsable text counts as 0.
   static Complexo LePar(const std::string& primeiro, const std::string& segundo, int forma);
   // Magnitude/real and imaginary parts with fmtNumero, angle with fmtAngulo.
   // A value that overflowed shows the no-value mark rather than "inf".
   ParTextos EscrevePar(Complexo valor, int forma) const;
   static inline const std::string TextoSemValor = "---";
   // The value whose fmtNumero text the window's edits are sized for: a
   // magnitude or part of up to six integer digits, with its sign.
   static constexpr double ValorMaisLargo = -888888.888888;
   // The least and the greatest number whose fmtNumero text is no wider than
   // ValorMaisLargo's: what an edit shows whole.
   static constexpr double MenorValorInteiro = -999999.999999;
   static constexpr double MaiorValorInteiro = 9999999.999999;
   // The number of a pair that would not show whole in its edit in the
   // display form (CabeNoFormato with ValorMaisLargo): the magnitude, or the
   // real or the imaginary part, a number that is not finite among them;
   // nullopt when both texts show whole.
   std::optional<double> NumeroQueNaoCabe(Complexo valor, int forma) const;
   // Whether a value shows whole in an edit in the display form.
   bool ParCabe(Complexo valor, int forma) const { return !NumeroQueNaoCabe(valor, forma); }
   // Whether a value shows whole in both display forms.
   bool ParCabe(Complexo valor) const {
      return ParCabe(valor, Polar) && ParCabe(valor, Retangular);
   }
   // Whether a study case's origin (the sequence and the matrix, either
   // null when its section is off) shows in the edits, and so does every
   // conversion of it between the three systems that the student may run:
   // what the reader of a case makes sure of before it takes one.
   static bool CasoCabe(const Complexo* seq, const Complexo (*mat)[DimMatriz]);

   // ---- conversions ------------------------------------------------------------------
   // Equal systems, or an index outside the three, leave the destination as it was.
   void ConverteSequencia(int origem, int destino);
   void ConverteMatriz(int origem, int destino);
   // Similarity transforms T = M Z M^-1, through matProduto.
   void ConverteMatrizFS(VTMatriz* Z, VTMatriz* T);  // A^-1 Z A
   void ConverteMatrizFC(VTMatriz* Z, VTMatriz* T);  // C^-1 Z C
   void ConverteMatrizSF(VTMatriz* Z, VTMatriz* T);  // A Z A^-1
   void ConverteMatrizCF(VTMatriz* Z, VTMatriz* T);  // C Z C^-1

   VTMatriz* MatOrigem() const { return matOrigem.get(); }
   VTMatriz* MatDestino() const { return matDestino.get(); }

   Complexo vetOrigem[3] = {};
   Complexo vetIntermediario[3] = {};
   Complexo vetDestino[3] = {};
   std::string fmtNumero = "%12.6f";
   std::string fmtAngulo;

private:
   void CriaMatrizes();
   void MontaMatrizesTransformacao();
   void DestroiMatrizes();
   // T = primeira * Z * segunda, the first product kept in matProduto.
   void Similaridade(VTMatriz* primeira, VTMatriz* Z, VTMatriz* segunda, VTMatriz* T);

   int dimMatriz = 0;
   std::unique_ptr<VTMatriz> matOrigem;
   std::unique_ptr<VTMatriz> matIntermediaria;
   std::unique_ptr<VTMatriz> matDestino;
   std::unique_ptr<VTMatriz> matProduto;
   std::unique_ptr<VTMatriz> matC;
   std::unique_ptr<VTMatriz> matCInv;
   std::unique_ptr<VTMatriz> matA;
   std::unique_ptr<VTMatriz> matAInv;
};
