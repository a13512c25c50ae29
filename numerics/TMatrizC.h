// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The matrix of complex elements: the one implementation of VTMatriz.

#include <vector>

#include "TMatriz.h"

// Only the Complexo overloads act; the double and int ones leave everything as it is and answer
// true, 0 or 0.0.
class TMatrizC : public TMatriz {
   QV_CLASSE(TMatrizC, TMatriz)

public:
   TMatrizC(int p, int q, int r, VTTempoCPU* tempo, const std::string& nome);
   ~TMatrizC() noexcept(false) override {}

   // With no destino a matrix of this shape is made and filled; a destino of type 2 and the same
   // shape is overwritten, and one of another type or shape comes back untouched. The int argument
   // is not read.
   VTMatriz* Copia(VTMatriz* destino, int ignorado, const std::string& nome,
                   VTTempoCPU* tempo) override;
   void CopiaTriangSupTriangInf() override;
   bool DefineIdentidade() override;
   bool Imprime(const std::string& arquivo, int append) override;
   // Works on a copy, so this matrix is unchanged; null when it is not square or a pivot is zero
   // within 1e-14.
   VTMatriz* Inverte(const std::string& nome, VTTempoCPU* tempo) override;
   // The result may be neither this nor B, since it is written while the operands are still being
   // read.
   VTMatriz* ProdutoMM(VTMatriz* B, VTMatriz* resultado, const std::string& nome,
                       VTTempoCPU* tempo) override;
   bool ProdutoMV(VTMatriz* X, VTMatriz* Y) override;
   VTMatriz* Soma(VTMatriz* B, VTMatriz* resultado, const std::string& nome) override;
   VTMatriz* Transposta(const std::string& nome, VTTempoCPU* tempo) override;
   // Factorises in place once, and later calls fail while fatorada_ stays set: the diagonal ends
   // with the pivot reciprocals and the entries below it, in pivot order, with the negated
   // multipliers. [[2, 4], [1, 3]] becomes [[0.5, 2], [-0.5, 1]].
   bool Triang() override;
   void Zera() override;

   // Needs a successful Triang; v holds the right-hand side and receives the solution, indexed by
   // original rows. After the factorisation above, v = (2, 1) becomes (1, 0).
   bool Back(Complexo* v) override;
   void DefineValor(Complexo v) override;
   void Insere(int i, int j, Complexo v) override;
   void InsereDiagonal(int i, Complexo v) override;
   void InsereQuatro(int i, int j, Complexo v) override;
   void InsereSimetrico(int i, int j, Complexo v) override;
   // x needs tam2_ values and y tam1_; overlapping arrays are handled by copying x first.
   bool ProdutoMV(const Complexo* x, Complexo* y) override;
   // Vectors only; any other shape answers zero, and v needs tam1_ values.
   Complexo ProdutoVV(const Complexo* v) override;
   Complexo ProdutoVVC(VTMatriz* outra) override;

   bool Back(double*) override { return true; }
   void DefineValor(double) override {}
   void Insere(int, int, double) override {}
   void InsereDiagonal(int, double) override {}
   void InsereQuatro(int, int, double) override {}
   void InsereSimetrico(int, int, double) override {}
   bool ProdutoMV(const double*, double*) override { return true; }
   double ProdutoVV(const double*) override { return 0.0; }
   double ProdutoVVD(VTMatriz*) override { return 0.0; }

   bool Back(int*) override { return true; }
   void DefineValor(int) override {}
   void Insere(int, int, int) override {}
   void InsereDiagonal(int, int) override {}
   void InsereQuatro(int, int, int) override {}
   void InsereSimetrico(int, int, int) override {}
   bool ProdutoMV(const int*, int*) override { return true; }
   int ProdutoVV(const int*) override { return 0; }
   int ProdutoVVI(VTMatriz*) override { return 0; }

   Complexo PM_GetC1(int i) const override;
   Complexo PM_GetC2(int i, int j) const override;
   Complexo PM_GetC3(int i, int j, int k) const override;
   double PM_GetD1(int) const override { return 0.0; }
   double PM_GetD2(int, int) const override { return 0.0; }
   double PM_GetD3(int, int, int) const override { return 0.0; }
   int PM_GetI1(int) const override { return 0; }
   int PM_GetI2(int, int) const override { return 0; }
   int PM_GetI3(int, int, int) const override { return 0; }

   void PM_SetAddC1(int i, Complexo v) override;
   void PM_SetAddC2(int i, int j, Complexo v) override;
   void PM_SetAddC3(int i, int j, int k, Complexo v) override;
   void PM_SetAddD1(int, double) override {}
   void PM_SetAddD2(int, int, double) override {}
   void PM_SetAddD3(int, int, int, double) override {}
   void PM_SetAddI1(int, int) override {}
   void PM_SetAddI2(int, int, int) override {}
   void PM_SetAddI3(int, int, int, int) override {}

   void PM_SetC1(int i, Complexo v) override;
   void PM_SetC2(int i, int j, Complexo v) override;
   void PM_SetC3(int i, int j, int k, Complexo v) override;
   void PM_SetD1(int, double) override {}
   void PM_SetD2(int, int, double) override {}
   void PM_SetD3(int, int, int, double) override {}
   void PM_SetI1(int, int) override {}
   void PM_SetI2(int, int, int) override {}
   void PM_SetI3(int, int, int, int) override {}

private:
   // Storage position of valid indices, or -1.
   int Posicao(int i) const;
   int Posicao(int i, int j) const;
   int Posicao(int i, int j, int k) const;
   // The -1 from Posicao becomes null, which the setters test before writing.
   Complexo* Elemento(int pos) { return pos < 0 ? nullptr : &elementos_[static_cast<size_t>(pos)]; }
   // No bounds check and two-dimensional layout only, for callers whose indices lie within the
   // sizes.
   Complexo& A(int i, int j) { return elementos_[static_cast<size_t>(i * tam2_ + j)]; }
   // A new matrix with this one's dimensions and sizes.
   TMatrizC* NovaComEstrutura(const std::string& nome, VTTempoCPU* tempo) const;
   // m as this class when it is one, with direct access to its elements.
   static TMatrizC* Propria(VTMatriz* m);
   // The elements of any matrix in storage order: ours in place, another
   // implementation's copied through its getters into copia.
   static const Complexo* Dados(VTMatriz* m, std::vector<Complexo>& copia);
   static void GravaDados(VTMatriz* m, const Complexo* dados);

   Complexo um_;
   Complexo zero_;
   // Size fixed at construction; every Posicao result indexes it.
   std::vector<Complexo> elementos_;
};
