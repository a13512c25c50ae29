// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The computing operations of TMatrizC: copy, transpose, sum, products,
// inversion and the in-place factorisation with its substitutions.

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <numeric>
#include <utility>

#include "Complexo.h"
#include "TMatrizC.h"

namespace {
// Pivots whose parts are both this small count as zero.
constexpr double kTolPivo = 1e-14;

// r := a (linhas x internas) times b (internas x colunas). Each sum starts
// from zero and adds its terms in increasing k. K > 0 fixes the inner size at
// compile time, for the 3x3 matrices that the modules multiply.
template <int K>
void MultiplicaLinhas(const std::complex<double>* a, const std::complex<double>* b,
                      std::complex<double>* r, int linhas, int internas, int colunas) {
   const int n = K > 0 ? K : internas;
   for (int i = 0; i < linhas; ++i) {
      const std::complex<double>* linha = a + i * n;
      for (int j = 0; j < colunas; ++j) {
         std::complex<double> s(0.0, 0.0);
         for (int k = 0; k < n; ++k)
            s += linha[k] * b[k * colunas + j];
         r[i * colunas + j] = s;
      }
   }
}

}  // namespace

VTMatriz* TMatrizC::Copia(VTMatriz* destino, int /*ignorado*/, const std::string& nome,
                          VTTempoCPU* tempo) {
   std::unique_ptr<TMatrizC> nova;
   if (!destino) {
      nova.reset(NovaComEstrutura(nome, tempo));
      if (!nova)
         return nullptr;
      destino = nova.get();
   }
   if (destino->PM_GetTipo() == 2 && EstruturaIdentica(destino)) {
      if (destino != this)
         GravaDados(destino, elementos_.data());
      nova.release();
      return destino;
   }
   return nova ? nullptr : destino;
}

VTMatriz* TMatrizC::Transposta(const std::string& nome, VTTempoCPU* tempo) {
   if (numDimensoes_ != 2)
      return nullptr;
   try {
      auto t = std::make_unique<TMatrizC>(tam2_, tam1_, 0, tempo, nome);
      for (int i = 0; i < tam1_; ++i) {
         for (int j = 0; j < tam2_; ++j)
            t->A(j, i) = A(i, j);
      }
      return t.release();
   } catch (const std::exception&) {
      return nullptr;
   }
}

VTMatriz* TMatrizC::Soma(VTMatriz* B, VTMatriz* resultado, const std::string& nome) {
   if (!B || B->PM_GetTipo() != tipo_ || !EstruturaIdentica(B))
      return nullptr;
   // A result of another shape would be written out of its own layout.
   if (resultado && (resultado->PM_GetTipo() != tipo_ || !EstruturaIdentica(resultado))) {
      return nullptr;
   }
   std::vector<Complexo> copiaB;
   const Complexo* b = Dados(B, copiaB);
   std::unique_ptr<TMatrizC> nova;
   try {
      if (!resultado) {
         nova.reset(NovaComEstrutura(nome, nullptr));
         resultado = nova.get();
      }
      // Each position is read before it is written, so the result may be A or B.
      std::vector<Complexo> soma(elementos_.size());
      for (size_t k = 0; k < soma.size(); ++k)
         soma[k] = elementos_[k] + b[k];
      GravaDados(resultado, soma.data());
   } catch (const std::exception&) {
      return nullptr;
   }
   nova.release();
   return resultado;
}

VTMatriz* TMatrizC::ProdutoMM(VTMatriz* B, VTMatriz* resultado, const std::string& nome,
                              VTTempoCPU* tempo) {
   if (!B || B->PM_GetTipo() != tipo_ || numDimensoes_ != 2 || B->PM_GetNumDimensoes() != 2 ||
       tam2_ != B->PM_GetNumLinhas()) {
      return nullptr;
   }
   const int linhas = tam1_;
   const int internas = tam2_;
   const int colunas = B->PM_GetNumColunas();
   if (resultado &&
       (resultado == this || resultado == B || resultado->PM_GetNumDimensoes() != 2 ||
        resultado->PM_GetNumLinhas() != linhas || resultado->PM_GetNumColunas() != colunas)) {
      return nullptr;
   }
   std::vector<Complexo> copiaB;
   const Complexo* b = Dados(B, copiaB);
   std::unique_ptr<TMatrizC> nova;
   try {
      if (!resultado) {
         nova = std::make_unique<TMatrizC>(linhas, colunas, 0, tempo, nome);
         resultado = nova.get();
      }
      TMatrizC* proprio = Propria(resultado);
      std::vector<Complexo> copiaR;
      if (!proprio)
         copiaR.resize(static_cast<size_t>(linhas) * static_cast<size_t>(colunas));
      Complexo* r = proprio ? proprio->elementos_.data() : copiaR.data();
      if (internas == 3) {
         MultiplicaLinhas<3>(elementos_.data(), b, r, linhas, 3, colunas);
      } else {
         MultiplicaLinhas<0>(elementos_.data(), b, r, linhas, internas, colunas);
      }
      if (!proprio)
         GravaDados(resultado, r);
   } catch (const std::exception&) {
      return nullptr;
   }
   nova.release();
   return resultado;
}

bool TMatrizC::ProdutoMV(VTMatriz* X, VTMatriz* Y) {
   if (!X || !Y || X->PM_GetTipo() != tipo_ || Y->PM_GetTipo() != tipo_ || numDimensoes_ != 2 ||
       X->PM_GetNumDimensoes() != 1 || Y->PM_GetNumDimensoes() != 1 ||
       X->PM_GetNumColunas() != tam2_ || Y->PM_GetNumColunas() != tam1_) {
      return false;
   }
   std::vector<Complexo> copiaX;
   const Complexo* x = Dados(X, copiaX);
   // Y is written only after the whole product, so X may be the same vector.
   std::vector<Complexo> y(static_cast<size_t>(tam1_));
   for (int i = 0; i < tam1_; ++i) {
      Complexo s = zero_;
      for (int j = 0; j < tam2_; ++j)
         s += A(i, j) * x[j];
      y[static_cast<size_t>(i)] = s;
   }
   GravaDados(Y, y.data());
   return true;
}

bool TMatrizC::ProdutoMV(const Complexo* x, Complexo* y) {
   if (numDimensoes_ != 2 || !x || !y)
      return false;
   // Arrays that overlap would feed y's first values back into the product.
   std::vector<Complexo> copiaX;
   const std::less<const Complexo*> antes;
   if (antes(x, y + tam1_) && antes(y, x + tam2_)) {
      copiaX.assign(x, x + tam2_);
      x = copiaX.data();
   }
   for (int i = 0; i < tam1_; ++i) {
      Complexo s = zero_;
      for (int j = 0; j < tam2_; ++j)
         s += A(i, j) * x[j];
      y[i] = s;
   }
   return true;
}

VTMatriz::Complexo TMatrizC::ProdutoVV(const Complexo* v) {
   if (numDimensoes_ != 1 || !v)
      return zero_;
   Complexo s = zero_;
   for (int i = 0; i < tam1_; ++i)
      s += elementos_[static_cast<size_t>(i)] * v[i];
   return s;
}

VTMatriz::Complexo TMatrizC::ProdutoVVC(VTMatriz* outra) {
   if (!outra || outra->PM_GetTipo() != tipo_ || numDimensoes_ != 1 ||
       outra->PM_GetNumDimensoes() != 1 || outra->PM_GetNumColunas() != tam1_) {
      return zero_;
   }
   std::vector<Complexo> copia;
   return ProdutoVV(Dados(outra, copia));
}

VTMatriz* TMatrizC::Inverte(const std::string& nome, VTTempoCPU* tempo) {
   if (!PM_GetMatrizQuadrada())
      return nullptr;
   const int n = tam1_;
   try {
      auto R = std::make_unique<TMatrizC>(n, n, 0, tempo, nome);
      R->DefineIdentidade();
      // The working copy and the order stay on the stack for the small
      // matrices of the modules; the heap serves larger ones.
      constexpr int kPequena = 4;
      std::array<Complexo, kPequena * kPequena> wLocal;
      std::array<int, kPequena> oLocal;
      std::vector<Complexo> wGrande;
      std::vector<int> oGrande;
      Complexo* W = wLocal.data();
      int* o = oLocal.data();
      if (n > kPequena) {
         wGrande.resize(elementos_.size());
         oGrande.resize(static_cast<size_t>(n));
         W = wGrande.data();
         o = oGrande.data();
      }
      std::copy(elementos_.begin(), elementos_.end(), W);
      std::iota(o, o + n, 0);
      auto w = [W, n](int i, int j) -> Complexo& { return W[i * n + j]; };
      Complexo* V = R->elementos_.data();
      auto v = [V, n](int i, int j) -> Complexo& { return V[i * n + j]; };

      for (int k = 0; k < n - 1; ++k) {
         // Diagonal pivots only; a tie keeps the earliest position.
         int escolhida = k;
         double maior = Abs(w(o[k], o[k]), kTolPivo);
         for (int j = k + 1; j < n; ++j) {
            const double m = Abs(w(o[j], o[j]), kTolPivo);
            if (m > maior) {
               maior = m;
               escolhida = j;
            }
         }
         std::swap(o[k], o[escolhida]);
         if (maior == 0.0)
            return nullptr;

         // In the pivot order, row p of W is zero up to position k and row p
         // of R is zero after it, so each row operation covers only the rest.
         const int p = o[k];
         const Complexo r = um_ / w(p, p);
         w(p, p) = um_;
         for (int t = k + 1; t < n; ++t)
            w(p, o[t]) *= r;
         for (int t = 0; t <= k; ++t)
            v(p, o[t]) *= r;
         for (int j = k + 1; j < n; ++j) {
            const int q = o[j];
            const Complexo f = -w(q, p);
            w(q, p) = zero_;
            for (int t = k + 1; t < n; ++t)
               w(q, o[t]) += f * w(p, o[t]);
            for (int t = 0; t <= k; ++t)
               v(q, o[t]) += f * v(p, o[t]);
         }
      }

      const int ultimo = o[n - 1];
      if (IsComplexZero(w(ultimo, ultimo), kTolPivo))
         return nullptr;
      const Complexo r = um_ / w(ultimo, ultimo);
      w(ultimo, ultimo) = um_;
      for (int c = 0; c < n; ++c)
         v(ultimo, c) *= r;

      for (int i = n - 1; i >= 1; --i) {
         const int p = o[i];
         for (int j = i - 1; j >= 0; --j) {
            const int q = o[j];
            const Complexo f = -w(q, p);
            w(q, p) = zero_;
            for (int c = 0; c < n; ++c)
               v(q, c) += f * v(p, c);
         }
      }
      return R.release();
   } catch (const std::exception&) {
      return nullptr;
   }
}

bool TMatrizC::Triang() {
   if (!PM_GetMatrizQuadrada() || fatorada_)
      return false;
   if (!ReiniciaOrdemLinhas())
      return false;
   std::vector<int>& o = ordemLinhas_;
   const int n = tam1_;
   for (int i = 0; i < n; ++i) {
      int f = o[i];
      if (IsComplexZero(A(f, f), kTolPivo)) {
         // Only a zero pivot makes a row swap: a small one is used as it is.
         int j = i + 1;
         while (j < n && IsComplexZero(A(o[j], o[j]), kTolPivo))
            ++j;
         if (j == n)
            return false;
         std::swap(o[i], o[j]);
         f = o[i];
      }
      const Complexo r = um_ / A(f, f);
      A(f, f) = r;  // the diagonal keeps the reciprocals of the pivots
      if (i == n - 1)
         break;
      for (int j = i + 1; j < n; ++j)
         A(f, o[j]) *= r;
      for (int j = i + 1; j < n; ++j) {
         const int q = o[j];
         if (IsComplexZero(A(q, f), kTolPivo))
            continue;
         const Complexo m = A(q, f);
         A(q, f) = -(m * r);  // the multiplier, for Back
         for (int k = i + 1; k < n; ++k)
            A(q, o[k]) -= m * A(f, o[k]);
      }
   }
   fatorada_ = true;
   return true;
}

bool TMatrizC::Back(Complexo* v) {
   if (!fatorada_ || !v)
      return false;
   const std::vector<int>& o = ordemLinhas_;
   const int n = tam1_;
   for (int i = 0; i < n; ++i) {
      const int d = o[i];
      for (int k = i + 1; k < n; ++k) {
         const int h = o[k];
         v[h] += v[d] * A(h, d);
      }
      v[d] = A(d, d) * v[d];
   }
   for (int j = n - 2; j >= 0; --j) {
      const int d = o[j];
      for (int k = j + 1; k < n; ++k)
         v[d] -= A(d, o[k]) * v[o[k]];
   }
   return true;
}
