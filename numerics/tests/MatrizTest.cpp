// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <tuple>
#include <vector>

#include "TMatrizC.h"
#include "VTMatriz.h"

namespace {

using C = std::complex<double>;
using Matriz = std::unique_ptr<VTMatriz>;

// With q and r left at 0, Nova(p) gives a vector of p elements.
Matriz Nova(int p, int q = 0, int r = 0) {
   return Matriz(NewObjMatrizC(p, q, r, nullptr, "M"));
}

// Distinct values in every storage position, read back through the getters of
// the matrix's own arity.
void Preenche(VTMatriz& m) {
   // n counts storage positions in row-major order. Position n holds (n + 1, -0.5n), which is
   // never zero, so any stray write shows. The max(1, ...) bounds are needed because vectors
   // report 0 rows and 0 planes, and 2D matrices report 0 planes.
   int n = 0;
   for (int h = 0; h < std::max(1, m.PM_GetNumPlanos()); ++h) {
      for (int i = 0; i < std::max(1, m.PM_GetNumLinhas()); ++i) {
         for (int j = 0; j < m.PM_GetNumColunas(); ++j, ++n) {
            const C v(n + 1.0, -0.5 * n);
            switch (m.PM_GetNumDimensoes()) {
               case 1:
                  m.PM_SetC1(j, v);
                  break;
               case 2:
                  m.PM_SetC2(i, j, v);
                  break;
               default:
                  m.PM_SetC3(h, i, j, v);
                  break;
            }
         }
      }
   }
}

// Elements are read in the same order Preenche writes them, so index n of the result is storage
// position n.
std::vector<C> Elementos(const VTMatriz& m) {
   std::vector<C> e;
   for (int h = 0; h < std::max(1, m.PM_GetNumPlanos()); ++h) {
      for (int i = 0; i < std::max(1, m.PM_GetNumLinhas()); ++i) {
         for (int j = 0; j < m.PM_GetNumColunas(); ++j) {
            switch (m.PM_GetNumDimensoes()) {
               case 1:
                  e.push_back(m.PM_GetC1(j));
                  break;
               case 2:
                  e.push_back(m.PM_GetC2(i, j));
                  break;
               default:
                  e.push_back(m.PM_GetC3(h, i, j));
                  break;
            }
         }
      }
   }
   return e;
}

// Each case holds the sizes given to the factory and every shape getter's expected answer.
struct CasoForma {
   int p, q, r;
   int dimensoes, linhas, colunas, planos, elementos;
   bool quadrada;
};

// A q of 0 or less makes a vector and r is ignored, as in (4, -1, 5). An r of 0 or less makes a 2D
// matrix. Only 2D square matrices count as square; 3 x 3 x 3 does not. Every new matrix is of type
// 2, unfactored and all zero.
TEST(Matriz, ShapesFollowTheSizeArguments) {
   const CasoForma casos[] = {
       {3, 3, 0, 2, 3, 3, 0, 9, true},   {4, 0, 0, 1, 0, 4, 0, 4, false},
       {4, -1, 5, 1, 0, 4, 0, 4, false}, {2, 3, 4, 3, 3, 4, 2, 24, false},
       {2, 3, -7, 2, 2, 3, 0, 6, false}, {1, 1, 0, 2, 1, 1, 0, 1, true},
       {3, 3, 3, 3, 3, 3, 3, 27, false},
   };
   for (const CasoForma& c : casos) {
      SCOPED_TRACE(testing::Message() << c.p << "," << c.q << "," << c.r);
      Matriz m = Nova(c.p, c.q, c.r);
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(m->PM_GetNumDimensoes(), c.dimensoes);
      EXPECT_EQ(m->PM_GetNumLinhas(), c.linhas);
      EXPECT_EQ(m->PM_GetNumColunas(), c.colunas);
      EXPECT_EQ(m->PM_GetNumPlanos(), c.planos);
      EXPECT_EQ(m->PM_GetNumElementos(), c.elementos);
      EXPECT_EQ(m->PM_GetMatrizQuadrada(), c.quadrada);
      EXPECT_EQ(m->PM_GetTipo(), 2);
      EXPECT_FALSE(m->PM_GetMatrizFatorada());
      EXPECT_EQ(m->ClassName(), "TMatrizC");
      const std::vector<C> e = Elementos(*m);
      EXPECT_EQ(static_cast<int>(e.size()), c.elementos);
      for (const C& v : e)
         EXPECT_EQ(v, C(0.0, 0.0));
   }
}

// A first size of 0 or less gives null whatever the other two sizes are.
TEST(Matriz, NoMatrixForAFirstSizeOfZeroOrLess) {
   for (const auto& [p, q, r] : {std::tuple{0, 3, 3}, {-1, 3, 3}, {0, 0, 0}, {-5, 0, 0}}) {
      EXPECT_EQ(NewObjMatrizC(p, q, r, nullptr, "M"), nullptr) << p;
   }
}

// 70000 * 70000 = 4.9e9 and 2000^3 = 8e9, both above the int maximum of 2147483647, so creation
// throws std::bad_alloc rather than returning a short matrix.
TEST(Matriz, AnElementCountBeyondIntFailsLikeAnAllocation) {
   EXPECT_THROW(NewObjMatrizC(70000, 70000, 0, nullptr, "M"), std::bad_alloc);
   EXPECT_THROW(NewObjMatrizC(2000, 2000, 2000, nullptr, "M"), std::bad_alloc);
}

// In a 2 x 3 x 4 matrix, (1, 2, 3) sits at 1*12 + 2*4 + 3 = 23, the last of 24 positions.
TEST(Matriz, IndicesAddressRowMajorStorage) {
   Matriz m = Nova(2, 3, 4);
   const C v(7.0, -1.0);
   m->PM_SetC3(1, 2, 3, v);
   EXPECT_EQ(m->PM_GetC3(1, 2, 3), v);
   int outros = 0;
   for (const C& e : Elementos(*m))
      outros += (e != C(0.0, 0.0));
   EXPECT_EQ(outros, 1);
   EXPECT_EQ(Elementos(*m).back(), v);  // storage position 23, the last

   // Fewer indices reach the first stored elements: (i, j) is i * q + j.
   m->PM_SetC2(1, 2, C(5.0, 0.0));
   // In this 2 x 3 x 4 matrix, (1, 2) maps to 1*3 + 2 = 5. (0, 1, 1) maps to 0*12 + 1*4 + 1 = 5 as
   // well.
   EXPECT_EQ(m->PM_GetC3(0, 1, 1), C(5.0, 0.0));
   m->PM_SetC1(1, C(9.0, 0.0));
   EXPECT_EQ(m->PM_GetC3(0, 0, 1), C(9.0, 0.0));

   // In a 3 x 3, (0, 2) and single index 2 are the same position. The two adds give (4, 4) + (1,
   // -4) + (1, 0) = (6, 0).
   Matriz q = Nova(3, 3);
   q->PM_SetC2(0, 2, C(4.0, 4.0));
   EXPECT_EQ(q->PM_GetC1(2), C(4.0, 4.0));
   q->PM_SetAddC2(0, 2, C(1.0, -4.0));
   q->PM_SetAddC1(2, C(1.0, 0.0));
   EXPECT_EQ(q->PM_GetC2(0, 2), C(6.0, 0.0));
}

// Each case gives a shape, three indices and how many of them to use. Reads must give zero and
// writes, adds and Insere must leave every element as it was. In-range positions can still be
// refused: three indices on a 2D matrix, or j = 3 on a 2 x 3 x 4, where j must stay below 3.
TEST(Matriz, OutOfRangeAccessIsSilent) {
   struct Caso {
      int p, q, r;
      int i, j, k;
      int aridade;
   };
   const Caso casos[] = {
       {3, 3, 0, 3, 0, 0, 2},  {3, 3, 0, 0, -1, 0, 2}, {3, 3, 0, -1, 0, 0, 2},
       {3, 3, 0, 0, 3, 0, 2},  {3, 3, 0, 3, 0, 0, 1},  {3, 3, 0, -1, 0, 0, 1},
       {3, 3, 0, 0, 0, 0, 3},  {4, 0, 0, 0, 0, 0, 2},  {4, 0, 0, 4, 0, 0, 1},
       {2, 3, 4, 2, 0, 0, 3},  {2, 3, 4, 0, 3, 0, 3},  {2, 3, 4, 0, 0, 4, 3},
       {2, 3, 4, 0, 0, -1, 3}, {2, 3, 4, 0, 3, 0, 2},
   };
   for (const Caso& c : casos) {
      SCOPED_TRACE(testing::Message() << c.p << "," << c.q << "," << c.r << " @ " << c.i << ","
                                      << c.j << "," << c.k << " /" << c.aridade);
      Matriz m = Nova(c.p, c.q, c.r);
      Preenche(*m);
      const std::vector<C> antes = Elementos(*m);
      const C v(100.0, 100.0);
      switch (c.aridade) {
         case 1:
            EXPECT_EQ(m->PM_GetC1(c.i), C(0.0, 0.0));
            m->PM_SetC1(c.i, v);
            m->PM_SetAddC1(c.i, v);
            break;
         case 2:
            EXPECT_EQ(m->PM_GetC2(c.i, c.j), C(0.0, 0.0));
            m->PM_SetC2(c.i, c.j, v);
            m->PM_SetAddC2(c.i, c.j, v);
            m->Insere(c.i, c.j, v);
            break;
         default:
            EXPECT_EQ(m->PM_GetC3(c.i, c.j, c.k), C(0.0, 0.0));
            m->PM_SetC3(c.i, c.j, c.k, v);
            m->PM_SetAddC3(c.i, c.j, c.k, v);
            break;
      }
      EXPECT_EQ(Elementos(*m), antes);
   }
}

// InsereQuatro(i, j) adds v at (i, i) and (j, j) and -v at (i, j) and (j, i). When i equals j,
// only (1, 1) ends at v. InsereSimetrico adds v at (i, j) and (j, i), once when they coincide.
// Insere adds to what is there, so two calls give 2v.
TEST(Matriz, StampsAddToTheirElements) {
   const C v(2.0, -1.0);
   Matriz m = Nova(2, 2);
   m->InsereQuatro(0, 1, v);
   EXPECT_EQ(Elementos(*m), (std::vector<C>{v, -v, -v, v}));

   m->Zera();
   m->InsereQuatro(1, 1, v);
   EXPECT_EQ(Elementos(*m), (std::vector<C>{0.0, 0.0, 0.0, v}));

   m->Zera();
   m->InsereSimetrico(0, 1, v);
   m->InsereSimetrico(1, 1, v);
   EXPECT_EQ(Elementos(*m), (std::vector<C>{0.0, v, v, v}));

   m->Zera();
   m->Insere(1, 0, v);
   m->Insere(1, 0, v);
   m->InsereDiagonal(0, v);
   EXPECT_EQ(Elementos(*m), (std::vector<C>{v, 0.0, 2.0 * v, 0.0}));

   // A stamp reaching out of range adds only what lies inside.
   m->Zera();
   m->InsereQuatro(0, 2, v);
   EXPECT_EQ(Elementos(*m), (std::vector<C>{v, 0.0, 0.0, 0.0}));

   // DefineValor writes v into every element instead of adding to them.
   m->DefineValor(v);
   EXPECT_EQ(Elementos(*m), (std::vector<C>(4, v)));
}

// On a non-square matrix DefineIdentidade answers false and the triangle copy changes nothing.
TEST(Matriz, IdentityAndTriangleCopyOnlyOnSquareMatrices) {
   Matriz r = Nova(2, 3);
   Preenche(*r);
   const std::vector<C> antes = Elementos(*r);
   EXPECT_FALSE(r->DefineIdentidade());
   r->CopiaTriangSupTriangInf();
   EXPECT_EQ(Elementos(*r), antes);

   Matriz v = Nova(4);
   EXPECT_FALSE(v->DefineIdentidade());

   Matriz q = Nova(3, 3);
   Preenche(*q);
   // Each element below the diagonal takes the value of its mirror above. For example, (2, 0)
   // receives position 2's value (3, -1).
   q->CopiaTriangSupTriangInf();
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
         const C esperado = i <= j ? C(i * 3 + j + 1.0, -0.5 * (i * 3 + j))
                                   : C(j * 3 + i + 1.0, -0.5 * (j * 3 + i));
         EXPECT_EQ(q->PM_GetC2(i, j), esperado) << i << "," << j;
      }
   }
   EXPECT_TRUE(q->DefineIdentidade());
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
         EXPECT_EQ(q->PM_GetC2(i, j), C(i == j ? 1.0 : 0.0, 0.0));
   }
}

// Only dimension count and sizes are compared, so a 9-vector differs from a 3 x 3 despite the same
// element count. A null argument gives false.
TEST(Matriz, StructureComparesShapeOnly) {
   Matriz q = Nova(3, 3);
   EXPECT_TRUE(q->EstruturaIdentica(Nova(3, 3).get()));
   EXPECT_FALSE(q->EstruturaIdentica(Nova(9).get()));
   EXPECT_FALSE(Nova(2, 3)->EstruturaIdentica(Nova(3, 2).get()));
   EXPECT_TRUE(Nova(2, 3, 4)->EstruturaIdentica(Nova(2, 3, 4).get()));
   EXPECT_FALSE(Nova(2, 3, 4)->EstruturaIdentica(Nova(3, 4).get()));
   EXPECT_FALSE(q->EstruturaIdentica(nullptr));
}

// On a complex matrix, the double and int forms of Back and ProdutoMV report true, yet they write
// neither their output arrays nor the matrix. Every other member of those families changes nothing
// or answers zero.
TEST(Matriz, DoubleAndIntFamiliesAnswerFixedValuesAndChangeNothing) {
   Matriz m = Nova(3, 3);
   Preenche(*m);
   const std::vector<C> antes = Elementos(*m);
   double d[3] = {1.0, 2.0, 3.0};
   double dy[3] = {4.0, 5.0, 6.0};
   int n[3] = {1, 2, 3};
   int ny[3] = {4, 5, 6};
   Matriz outra = Nova(3);

   EXPECT_TRUE(m->Back(d));
   m->DefineValor(7.5);
   m->Insere(0, 0, 1.5);
   m->InsereDiagonal(1, 1.5);
   m->InsereQuatro(0, 1, 1.5);
   m->InsereSimetrico(0, 1, 1.5);
   EXPECT_TRUE(m->ProdutoMV(d, dy));
   EXPECT_EQ(m->ProdutoVV(d), 0.0);
   EXPECT_EQ(m->ProdutoVVD(outra.get()), 0.0);
   EXPECT_TRUE(m->Back(n));
   m->DefineValor(7);
   m->Insere(0, 0, 1);
   m->InsereDiagonal(1, 1);
   m->InsereQuatro(0, 1, 1);
   m->InsereSimetrico(0, 1, 1);
   EXPECT_TRUE(m->ProdutoMV(n, ny));
   EXPECT_EQ(m->ProdutoVV(n), 0);
   EXPECT_EQ(m->ProdutoVVI(outra.get()), 0);
   m->PM_SetAddD1(0, 1.0);
   m->PM_SetAddD2(0, 0, 1.0);
   m->PM_SetAddD3(0, 0, 0, 1.0);
   m->PM_SetAddI1(0, 1);
   m->PM_SetAddI2(0, 0, 1);
   m->PM_SetAddI3(0, 0, 0, 1);
   m->PM_SetD1(0, 1.0);
   m->PM_SetD2(0, 0, 1.0);
   m->PM_SetD3(0, 0, 0, 1.0);
   m->PM_SetI1(0, 1);
   m->PM_SetI2(0, 0, 1);
   m->PM_SetI3(0, 0, 0, 1);
   EXPECT_EQ(m->PM_GetD1(0), 0.0);
   EXPECT_EQ(m->PM_GetD2(1, 1), 0.0);
   EXPECT_EQ(m->PM_GetD3(0, 0, 0), 0.0);
   EXPECT_EQ(m->PM_GetI1(0), 0);
   EXPECT_EQ(m->PM_GetI2(1, 1), 0);
   EXPECT_EQ(m->PM_GetI3(0, 0, 0), 0);

   EXPECT_EQ(Elementos(*m), antes);
   EXPECT_EQ(dy[0], 4.0);
   EXPECT_EQ(ny[0], 4);
   EXPECT_FALSE(m->PM_GetMatrizFatorada());
}

TEST(Matriz, RowOrderResetsOnSquareMatricesOnly) {
   // TMatrizC is built directly with the same arguments as the factory. Of these three, only the
   // square 2D matrix accepts the row-order reset.
   TMatrizC q(3, 3, 0, nullptr, "M");
   EXPECT_TRUE(q.ReiniciaOrdemLinhas());
   TMatrizC r(2, 3, 0, nullptr, "M");
   EXPECT_FALSE(r.ReiniciaOrdemLinhas());
   TMatrizC v(3, 0, 0, nullptr, "M");
   EXPECT_FALSE(v.ReiniciaOrdemLinhas());
}

}  // namespace
