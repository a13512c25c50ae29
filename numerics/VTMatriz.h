// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dense matrices of complex numbers with one, two or three dimensions, for the
// small systems of the three-phase modules. Callers hold a VTMatriz and free it
// through it. The double and int families belong to the interface but only
// the complex implementation exists, which answers them with fixed results.
//
// Compiled into the module libraries that use it and exported by none.

#include <complex>
#include <string>

#include "Classes.h"

// Named by the interface only; every caller passes null and nothing calls it.
class VTTempoCPU;

class VTMatriz : public TObject {
   QV_CLASSE(VTMatriz, TObject)

public:
   using Complexo = std::complex<double>;

   ~VTMatriz() noexcept(false) override {}

   // The int argument is unused.
   virtual VTMatriz* Copia(VTMatriz* destino, int ignorado, const std::string& nome,
                           VTTempoCPU* tempo) = 0;
   virtual void CopiaTriangSupTriangInf() = 0;
   virtual bool DefineIdentidade() = 0;
   virtual bool EstruturaIdentica(VTMatriz* outra) = 0;
   // append != 0 adds to the end of the file instead of replacing it.
   virtual bool Imprime(const std::string& arquivo, int append) = 0;
   virtual VTMatriz* Inverte(const std::string& nome, VTTempoCPU* tempo) = 0;
   virtual VTMatriz* ProdutoMM(VTMatriz* B, VTMatriz* resultado, const std::string& nome,
                               VTTempoCPU* tempo) = 0;
   virtual bool ProdutoMV(VTMatriz* X, VTMatriz* Y) = 0;
   virtual VTMatriz* Soma(VTMatriz* B, VTMatriz* resultado, const std::string& nome) = 0;
   virtual VTMatriz* Transposta(const std::string& nome, VTTempoCPU* tempo) = 0;
   virtual bool Triang() = 0;
   virtual void Zera() = 0;

   virtual bool Back(Complexo* v) = 0;
   virtual void DefineValor(Complexo v) = 0;
   virtual void Insere(int i, int j, Complexo v) = 0;
   virtual void InsereDiagonal(int i, Complexo v) = 0;
   virtual void InsereQuatro(int i, int j, Complexo v) = 0;
   virtual void InsereSimetrico(int i, int j, Complexo v) = 0;
   virtual bool ProdutoMV(const Complexo* x, Complexo* y) = 0;
   virtual Complexo ProdutoVV(const Complexo* v) = 0;
   virtual Complexo ProdutoVVC(VTMatriz* outra) = 0;

   virtual bool Back(double* v) = 0;
   virtual void DefineValor(double v) = 0;
   virtual void Insere(int i, int j, double v) = 0;
   virtual void InsereDiagonal(int i, double v) = 0;
   virtual void InsereQuatro(int i, int j, double v) = 0;
   virtual void InsereSimetrico(int i, int j, double v) = 0;
   virtual bool ProdutoMV(const double* x, double* y) = 0;
   virtual double ProdutoVV(const double* v) = 0;
   virtual double ProdutoVVD(VTMatriz* outra) = 0;

   virtual bool Back(int* v) = 0;
   virtual void DefineValor(int v) = 0;
   virtual void Insere(int i, int j, int v) = 0;
   virtual void InsereDiagonal(int i, int v) = 0;
   virtual void InsereQuatro(int i, int j, int v) = 0;
   virtual void InsereSimetrico(int i, int j, int v) = 0;
   virtual bool ProdutoMV(const int* x, int* y) = 0;
   virtual int ProdutoVV(const int* v) = 0;
   virtual int ProdutoVVI(VTMatriz* outra) = 0;

   virtual bool PM_GetMatrizFatorada() const = 0;
   virtual bool PM_GetMatrizQuadrada() const = 0;
   virtual int PM_GetTipo() const = 0;
   virtual int PM_GetNumColunas() const = 0;
   virtual int PM_GetNumDimensoes() const = 0;
   virtual int PM_GetNumElementos() const = 0;
   virtual int PM_GetNumLinhas() const = 0;
   virtual int PM_GetNumPlanos() const = 0;

   // Out-of-range indices read 0 + j0 and write nothing.
   virtual Complexo PM_GetC1(int i) const = 0;
   virtual Complexo PM_GetC2(int i, int j) const = 0;
   virtual Complexo PM_GetC3(int i, int j, int k) const = 0;
   virtual double PM_GetD1(int i) const = 0;
   virtual double PM_GetD2(int i, int j) const = 0;
   virtual double PM_GetD3(int i, int j, int k) const = 0;
   virtual int PM_GetI1(int i) const = 0;
   virtual int PM_GetI2(int i, int j) const = 0;
   virtual int PM_GetI3(int i, int j, int k) const = 0;

   virtual void PM_SetAddC1(int i, Complexo v) = 0;
   virtual void PM_SetAddC2(int i, int j, Complexo v) = 0;
   virtual void PM_SetAddC3(int i, int j, int k, Complexo v) = 0;
   virtual void PM_SetAddD1(int i, double v) = 0;
   virtual void PM_SetAddD2(int i, int j, double v) = 0;
   virtual void PM_SetAddD3(int i, int j, int k, double v) = 0;
   virtual void PM_SetAddI1(int i, int v) = 0;
   virtual void PM_SetAddI2(int i, int j, int v) = 0;
   virtual void PM_SetAddI3(int i, int j, int k, int v) = 0;

   virtual void PM_SetC1(int i, Complexo v) = 0;
   virtual void PM_SetC2(int i, int j, Complexo v) = 0;
   virtual void PM_SetC3(int i, int j, int k, Complexo v) = 0;
   virtual void PM_SetD1(int i, double v) = 0;
   virtual void PM_SetD2(int i, int j, double v) = 0;
   virtual void PM_SetD3(int i, int j, int k, double v) = 0;
   virtual void PM_SetI1(int i, int v) = 0;
   virtual void PM_SetI2(int i, int j, int v) = 0;
   virtual void PM_SetI3(int i, int j, int k, int v) = 0;
};

// p > 0, q <= 0: a vector of p; p, q > 0, r <= 0: p rows by q columns;
// p, q, r > 0: p planes of q rows by r columns. Null when p <= 0. The caller
// owns the matrix.
VTMatriz* NewObjMatrizC(int p, int q, int r, VTTempoCPU* tempo, const std::string& nome);
