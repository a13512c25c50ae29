// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMatrizC.h"

#include <cstdio>
#include <memory>
#include <string>

#include "Nucleo.h"

// A first size of zero or less gives null instead of an empty matrix; the caller owns any matrix
// returned.
VTMatriz* NewObjMatrizC(int p, int q, int r, VTTempoCPU* tempo, const std::string& nome) {
   if (p <= 0)
      return nullptr;
   return new TMatrizC(p, q, r, tempo, nome);
}

// Elements start at zero in one flat vector sized by the base constructor; type 2 is what Soma,
// ProdutoMV and the other operations compare between operands.
TMatrizC::TMatrizC(int p, int q, int r, VTTempoCPU* tempo, const std::string& nome)
    : TMatriz(p, q, r, tempo, nome),
      um_(1.0, 0.0),
      zero_(0.0, 0.0),
      elementos_(static_cast<size_t>(numElementos_), Complexo(0.0, 0.0)) {
   tipo_ = 2;
}

// ---- element access ------------------------------------------------------------------

int TMatrizC::Posicao(int i) const {
   // Each Posicao checks every index against its size and answers -1 for any outside, which
   // getters turn into zero and setters into nothing.
   return (i >= 0 && i < tam1_) ? i : -1;
}

int TMatrizC::Posicao(int i, int j) const {
   if (i < 0 || i >= tam1_ || j < 0 || j >= tam2_)
      return -1;
   // Row-major: in a 3 x 4 matrix, (1, 2) is at 1 * 4 + 2 = 6.
   return i * tam2_ + j;
}

int TMatrizC::Posicao(int i, int j, int k) const {
   if (i < 0 || i >= tam1_ || j < 0 || j >= tam2_ || k < 0 || k >= tam3_)
      return -1;
   // The last index runs fastest: with sizes 2, 3, 4, (1, 2, 3) is at (1 * 3 + 2) * 4 + 3 = 23.
   return (i * tam2_ + j) * tam3_ + k;
}

VTMatriz::Complexo TMatrizC::PM_GetC1(int i) const {
   const int pos = Posicao(i);
   // A position of -1 answers zero_ instead of reading outside the storage.
   return pos < 0 ? zero_ : elementos_[static_cast<size_t>(pos)];
}

VTMatriz::Complexo TMatrizC::PM_GetC2(int i, int j) const {
   const int pos = Posicao(i, j);
   return pos < 0 ? zero_ : elementos_[static_cast<size_t>(pos)];
}

VTMatriz::Complexo TMatrizC::PM_GetC3(int i, int j, int k) const {
   const int pos = Posicao(i, j, k);
   return pos < 0 ? zero_ : elementos_[static_cast<size_t>(pos)];
}

void TMatrizC::PM_SetAddC1(int i, Complexo v) {
   // Additions at indices outside the sizes are dropped without notice.
   if (Complexo* e = Elemento(Posicao(i)))
      *e += v;
}

void TMatrizC::PM_SetAddC2(int i, int j, Complexo v) {
   if (Complexo* e = Elemento(Posicao(i, j)))
      *e += v;
}

void TMatrizC::PM_SetAddC3(int i, int j, int k, Complexo v) {
   if (Complexo* e = Elemento(Posicao(i, j, k)))
      *e += v;
}

void TMatrizC::PM_SetC1(int i, Complexo v) {
   if (Complexo* e = Elemento(Posicao(i)))
      *e = v;
}

void TMatrizC::PM_SetC2(int i, int j, Complexo v) {
   if (Complexo* e = Elemento(Posicao(i, j)))
      *e = v;
}

void TMatrizC::PM_SetC3(int i, int j, int k, Complexo v) {
   if (Complexo* e = Elemento(Posicao(i, j, k)))
      *e = v;
}

// ---- fills and stamps -----------------------------------------------------------------

void TMatrizC::Zera() {
   DefineValor(zero_);
}

void TMatrizC::DefineValor(Complexo v) {
   for (Complexo& e : elementos_)
      e = v;
}

void TMatrizC::Insere(int i, int j, Complexo v) {
   PM_SetAddC2(i, j, v);
}

void TMatrizC::InsereDiagonal(int i, Complexo v) {
   PM_SetAddC2(i, i, v);
}

// Adds v to both diagonal entries and -v to both off-diagonal ones; with i = 0, j = 1, v = 2 the
// block gains [[2, -2], [-2, 2]]. The early return keeps i == j from adding v, v, -v and -v to the
// same entry, which would leave it unchanged.
void TMatrizC::InsereQuatro(int i, int j, Complexo v) {
   PM_SetAddC2(i, i, v);
   if (i == j)
      return;
   PM_SetAddC2(j, j, v);
   PM_SetAddC2(i, j, -v);
   PM_SetAddC2(j, i, -v);
}

void TMatrizC::InsereSimetrico(int i, int j, Complexo v) {
   PM_SetAddC2(i, j, v);
   // The test keeps a diagonal entry from getting v twice.
   if (i != j)
      PM_SetAddC2(j, i, v);
}

void TMatrizC::CopiaTriangSupTriangInf() {
   if (!PM_GetMatrizQuadrada())
      return;
   for (int i = 0; i < tam1_; ++i) {
      // Starting j at i + 1 copies only the strict upper triangle; the diagonal and the upper
      // entries stay as they are.
      for (int j = i + 1; j < tam2_; ++j)
         A(j, i) = A(i, j);
   }
}

bool TMatrizC::DefineIdentidade() {
   if (!PM_GetMatrizQuadrada())
      return false;
   // Zeroing first clears whatever sat off the diagonal before.
   Zera();
   for (int i = 0; i < tam1_; ++i)
      A(i, i) = um_;
   return true;
}

// ---- helpers over any implementation ------------------------------------------------

TMatrizC* TMatrizC::NovaComEstrutura(const std::string& nome, VTTempoCPU* tempo) const {
   // Elements of the new matrix are zero, not copied; the caller owns it.
   switch (numDimensoes_) {
      case 1:
         return new TMatrizC(tam1_, 0, 0, tempo, nome);
      case 2:
         return new TMatrizC(tam1_, tam2_, 0, tempo, nome);
      case 3:
         return new TMatrizC(tam1_, tam2_, tam3_, tempo, nome);
      default:
         return nullptr;
   }
}

TMatrizC* TMatrizC::Propria(VTMatriz* m) {
   // The class record is this library's own, so a match is exactly this class
   // as this library built it; anything else goes through the interface.
   return m && m->ClassType() == ClassRef() ? static_cast<TMatrizC*>(m) : nullptr;
}

const VTMatriz::Complexo* TMatrizC::Dados(VTMatriz* m, std::vector<Complexo>& copia) {
   // For this class the pointer aims into m's own storage and copia is left as it was; otherwise
   // copia is cleared and filled in storage order, and the pointer stays good only while copia
   // lives unchanged. An unknown dimension count leaves copia empty.
   if (TMatrizC* c = Propria(m))
      return c->elementos_.data();
   copia.clear();
   const int planos = m->PM_GetNumPlanos();
   const int linhas = m->PM_GetNumLinhas();
   const int colunas = m->PM_GetNumColunas();
   switch (m->PM_GetNumDimensoes()) {
      case 1:
         for (int j = 0; j < colunas; ++j)
            copia.push_back(m->PM_GetC1(j));
         break;
      case 2:
         for (int i = 0; i < linhas; ++i) {
            for (int j = 0; j < colunas; ++j)
               copia.push_back(m->PM_GetC2(i, j));
         }
         break;
      case 3:
         for (int h = 0; h < planos; ++h) {
            for (int i = 0; i < linhas; ++i) {
               for (int j = 0; j < colunas; ++j)
                  copia.push_back(m->PM_GetC3(h, i, j));
            }
         }
         break;
      default:
         break;
   }
   return copia.data();
}

// dados must hold at least as many values as m has elements, in the order Dados gives them.
void TMatrizC::GravaDados(VTMatriz* m, const Complexo* dados) {
   if (TMatrizC* c = Propria(m)) {
      for (Complexo& e : c->elementos_)
         e = *dados++;
      return;
   }
   const int planos = m->PM_GetNumPlanos();
   const int linhas = m->PM_GetNumLinhas();
   const int colunas = m->PM_GetNumColunas();
   switch (m->PM_GetNumDimensoes()) {
      case 1:
         for (int j = 0; j < colunas; ++j)
            m->PM_SetC1(j, *dados++);
         break;
      case 2:
         for (int i = 0; i < linhas; ++i) {
            for (int j = 0; j < colunas; ++j)
               m->PM_SetC2(i, j, *dados++);
         }
         break;
      case 3:
         for (int h = 0; h < planos; ++h) {
            for (int i = 0; i < linhas; ++i) {
               for (int j = 0; j < colunas; ++j)
                  m->PM_SetC3(h, i, j, *dados++);
            }
         }
         break;
      default:
         break;
   }
}

// ---- print file ---------------------------------------------------------------------

namespace {
// "( 1.500000e+00 -2.000000e+00)" whatever the process locale: the application
// object takes the student's locale, whose decimal comma would change the file.
std::string Par(const std::complex<double>& c) {
   return "(" + DoubleToStr("%13.6e", c.real()) + " " + DoubleToStr("%13.6e", c.imag()) + ")";
}
}  // namespace

bool TMatrizC::Imprime(const std::string& arquivo, int append) {
   if (numDimensoes_ < 1 || numDimensoes_ > 3)
      return false;
   // A nonzero append adds to the end of the file; zero truncates it first.
   std::FILE* f = std::fopen(arquivo.c_str(), append != 0 ? "a" : "w");
   if (!f)
      return false;
   const char* nome = nome_.c_str();
   switch (numDimensoes_) {
      case 1:
         std::fprintf(f, "\n\n *** '%s[%d]' ***\n", nome, tam1_);
         for (int i = 0; i < tam1_; ++i) {
            // A line break comes before every tenth element, so each row starts a new line and a
            // row of 25 prints as lines of 10, 10 and 5.
            if (i % 10 == 0)
               std::fputc('\n', f);
            const Complexo c = PM_GetC1(i);
            std::fprintf(f, "    (%2d) %s", i, Par(c).c_str());
         }
         break;
      case 2:
         std::fprintf(f, "\n\n *** '%s[%d][%d]' ***\n", nome, tam1_, tam2_);
         for (int i = 0; i < tam1_; ++i) {
            for (int j = 0; j < tam2_; ++j) {
               if (j % 10 == 0)
                  std::fputc('\n', f);
               const Complexo c = PM_GetC2(i, j);
               std::fprintf(f, "    (%2d %2d) %s", i, j, Par(c).c_str());
            }
         }
         break;
      default:
         std::fprintf(f, "\n\n *** '%s[%d][%d][%d]' ***\n", nome, tam1_, tam2_, tam3_);
         for (int h = 0; h < tam1_; ++h) {
            for (int i = 0; i < tam2_; ++i) {
               for (int j = 0; j < tam3_; ++j) {
                  if (j % 10 == 0)
                     std::fputc('\n', f);
                  const Complexo c = PM_GetC3(h, i, j);
                  std::fprintf(f, "    (%2d %2d %2d) %s", h, i, j, Par(c).c_str());
               }
            }
         }
         break;
   }
   // A full disk shows only here; the caller must not take a cut file for a print.
   const bool escrito = std::ferror(f) == 0;
   // fclose runs even after a write error, so the file is closed on every path past fopen, and
   // true needs both the stream and the close to have succeeded.
   return std::fclose(f) == 0 && escrito;
}
