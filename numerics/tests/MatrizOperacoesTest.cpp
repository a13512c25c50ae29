// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Nucleo.h"
#include "VTMatriz.h"

namespace {

using C = std::complex<double>;
using Matriz = std::unique_ptr<VTMatriz>;
using Linhas = std::vector<std::vector<C>>;

// The column count comes from the first row, so linhas must not be empty. Shorter later rows leave
// zeros behind. Longer ones write out of range, which the matrix ignores. A single row still gives
// a 2D 1 x m matrix, because q > 0.
Matriz De(const Linhas& linhas) {
   const int n = static_cast<int>(linhas.size());
   const int m = static_cast<int>(linhas.front().size());
   Matriz a(NewObjMatrizC(n, m, 0, nullptr, "A"));
   int i = 0;
   for (const auto& linha : linhas) {
      int j = 0;
      for (const C& v : linha)
         a->PM_SetC2(i, j++, v);
      ++i;
   }
   return a;
}

// The list must not be empty: a size of 0 makes NewObjMatrizC return null, and the next line would
// dereference it.
Matriz Vetor(std::initializer_list<C> valores) {
   Matriz v(NewObjMatrizC(static_cast<int>(valores.size()), 0, 0, nullptr, "V"));
   int i = 0;
   for (const C& x : valores)
      v->PM_SetC1(i++, x);
   return v;
}

// A complex matrix with a dominant diagonal, drawn from a fixed seed.
Matriz Sorteada(unsigned semente, int n = 3) {
   // The generator is seeded before every draw, so a given seed always builds the same matrix and
   // a failing case can be rerun.
   RandSeed(semente);
   Matriz a(NewObjMatrizC(n, n, 0, nullptr, "A"));
   for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
         C v(RandomDouble(2.0) - 1.0, RandomDouble(2.0) - 1.0);
         if (i == j)
            v += C(4.0, 1.0);
         a->PM_SetC2(i, j, v);
      }
   }
   return a;
}

// The ASSERTs end only this helper, so a wrong shape skips the element checks but the calling test
// goes on. Elements are compared by the modulus of their difference, so tol bounds the real and
// imaginary errors together.
void ExpectIgual(const VTMatriz* m, const Linhas& esperado, double tol = 1e-12) {
   ASSERT_NE(m, nullptr);
   ASSERT_EQ(m->PM_GetNumDimensoes(), 2);
   ASSERT_EQ(m->PM_GetNumLinhas(), static_cast<int>(esperado.size()));
   ASSERT_EQ(m->PM_GetNumColunas(), static_cast<int>(esperado.front().size()));
   int i = 0;
   for (const auto& linha : esperado) {
      int j = 0;
      for (const C& v : linha) {
         EXPECT_NEAR(std::abs(m->PM_GetC2(i, j) - v), 0.0, tol) << "(" << i << "," << j << ")";
         ++j;
      }
      ++i;
   }
}

// The elements are flattened in row-major order. A vector reports 0 rows, so max(1, ...) gives one
// pass over its columns through PM_GetC1. Only 1D and 2D matrices are read.
std::vector<C> Elementos(const VTMatriz& m) {
   std::vector<C> e;
   for (int i = 0; i < std::max(1, m.PM_GetNumLinhas()); ++i) {
      for (int j = 0; j < m.PM_GetNumColunas(); ++j) {
         e.push_back(m.PM_GetNumDimensoes() == 1 ? m.PM_GetC1(j) : m.PM_GetC2(i, j));
      }
   }
   return e;
}

// The imaginary unit, used so complex entries read naturally in the tables.
const C j1(0.0, 1.0);

// Each case pairs a matrix with its exact inverse. For [[1, 2], [3, 4]] the determinant is -2,
// which gives [[-2, 1], [1.5, -0.5]]. The snapshot taken before the call shows that Inverte leaves
// its operand unchanged.
TEST(MatrizInverte, InvertsByDiagonalPivotsAndLeavesTheMatrix) {
   struct Caso {
      Linhas a;
      Linhas inversa;
   };
   const Caso casos[] = {
       {{{2.0, 0.0}, {0.0, 4.0}}, {{0.5, 0.0}, {0.0, 0.25}}},
       {{{2.0}}, {{0.5}}},
       {{{j1}}, {{-j1}}},
       {{{1.0, 2.0}, {3.0, 4.0}}, {{-2.0, 1.0}, {1.5, -0.5}}},
       {{{2.0, 1.0, 0.0}, {1.0, 3.0, 1.0}, {0.0, 1.0, 4.0}},
        {{11.0 / 18, -2.0 / 9, 1.0 / 18},
         {-2.0 / 9, 4.0 / 9, -1.0 / 9},
         {1.0 / 18, -1.0 / 9, 5.0 / 18}}},
   };
   for (const Caso& c : casos) {
      Matriz a = De(c.a);
      const std::vector<C> antes = Elementos(*a);
      // Inverte returns a new matrix that the caller owns, so it goes straight into a unique_ptr.
      Matriz r(a->Inverte("Matriz_Inversa", nullptr));
      ExpectIgual(r.get(), c.inversa);
      EXPECT_EQ(Elementos(*a), antes);
   }
}

// A times its inverse must match the identity to 1e-13 for seeded matrices of order 3 to 8.
TEST(MatrizInverte, ProductWithTheInverseIsTheIdentity) {
   // Sizes on both sides of the working copy's small-matrix storage.
   for (const auto& [semente, n] : {std::pair{1u, 3}, {2u, 3}, {3u, 4}, {4u, 5}, {5u, 8}}) {
      Matriz a = Sorteada(semente, n);
      Matriz r(a->Inverte("Matriz_Inversa", nullptr));
      // ASSERT_NE stops the test here, so a null inverse is never used as an operand.
      ASSERT_NE(r, nullptr);
      Matriz p(a->ProdutoMM(r.get(), nullptr, "Matriz_Produto", nullptr));
      Linhas identidade(static_cast<size_t>(n), std::vector<C>(static_cast<size_t>(n), 0.0));
      for (int i = 0; i < n; ++i)
         identidade[static_cast<size_t>(i)][static_cast<size_t>(i)] = 1.0;
      ExpectIgual(p.get(), identidade, 1e-13);
   }
}

// Every case must give null: singular, a zero pivot, no usable diagonal pivot, not square, or
// one-dimensional.
TEST(MatrizInverte, SingularOrNonSquareAnswersNull) {
   const Matriz casos[] = {
       // Only diagonal elements are pivot candidates.
       De({{0.0, 1.0}, {1.0, 0.0}}),
       De({{1.0, 2.0}, {2.0, 4.0}}),
       // A pivot whose parts lie within 1e-14 counts as zero.
       De({{1e-15, 0.0}, {0.0, 1.0}}),
       De({{1.0, 0.0}, {0.0, C(1e-15, -1e-15)}}),
       De({{0.0}}),
       De({{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}}),
       De({{1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}}),
       Vetor({1.0, 2.0}),
   };
   for (const Matriz& a : casos)
      EXPECT_EQ(a->Inverte("Matriz_Inversa", nullptr), nullptr);
}

// A 3 x 2 times a 2 x 4 gives a 3 x 4. For example, element (1, 2) is 3 * 2 + j * j = 5.
TEST(MatrizProduto, ShapesAndResultMatrices) {
   Matriz a = De({{1.0, 2.0}, {3.0, j1}, {0.0, -1.0}});
   Matriz b = De({{1.0, 0.0, 2.0, 1.0}, {0.0, 1.0, j1, -1.0}});
   Matriz p(a->ProdutoMM(b.get(), nullptr, "Matriz_Produto", nullptr));
   ExpectIgual(
       p.get(),
       {{1.0, 2.0, 2.0 + 2.0 * j1, -1.0}, {3.0, j1, 6.0 - 1.0, 3.0 - j1}, {0.0, -1.0, -j1, 1.0}});

   // A result of the wrong shape is refused and left as it was.
   Matriz errado = De({{5.0, 5.0, 5.0}, {5.0, 5.0, 5.0}, {5.0, 5.0, 5.0}});
   // A 3 x 3 result cannot hold a 3 x 4 product, so the call answers null and the 5s are
   // untouched.
   EXPECT_EQ(a->ProdutoMM(b.get(), errado.get(), "Matriz_Produto", nullptr), nullptr);
   EXPECT_EQ(Elementos(*errado), std::vector<C>(9, 5.0));

   // A result passed in holds the product and is the answer.
   Matriz x = De({{1.0, 2.0, 0.0}, {0.0, 1.0, 0.0}, {j1, 0.0, 1.0}});
   Matriz y = De({{1.0, 0.0, 0.0}, {1.0, 1.0, 0.0}, {0.0, 0.0, 2.0}});
   // Row 0 of x times y is 1*1 + 2*1 = 3, then 2, then 0. The call returns the destination pointer
   // that was passed in.
   EXPECT_EQ(x->ProdutoMM(y.get(), errado.get(), "Matriz_Produto", nullptr), errado.get());
   ExpectIgual(errado.get(), {{3.0, 2.0, 0.0}, {1.0, 1.0, 0.0}, {j1, 0.0, 2.0}});

   // The result may not be an operand: it would be read while written.
   const std::vector<C> antes = Elementos(*x);
   // Passing either operand as the result is refused, and x keeps its values.
   EXPECT_EQ(x->ProdutoMM(y.get(), x.get(), "P", nullptr), nullptr);
   EXPECT_EQ(x->ProdutoMM(y.get(), y.get(), "P", nullptr), nullptr);
   EXPECT_EQ(Elementos(*x), antes);

   // The inner sizes differ, 4 against 3, so the product is undefined.
   EXPECT_EQ(b->ProdutoMM(a.get(), nullptr, "P", nullptr), nullptr);  // 2x4 by 3x2
   // A vector is refused on either side of ProdutoMM, and so is a null operand.
   EXPECT_EQ(a->ProdutoMM(Vetor({1.0, 2.0}).get(), nullptr, "P", nullptr), nullptr);
   EXPECT_EQ(Vetor({1.0, 2.0})->ProdutoMM(b.get(), nullptr, "P", nullptr), nullptr);
   EXPECT_EQ(a->ProdutoMM(nullptr, nullptr, "P", nullptr), nullptr);
}

// Soma adds element by element and needs identical structure.
TEST(MatrizSoma, SameStructureOnly) {
   Matriz a = De({{1.0, 2.0}, {3.0, 4.0}});
   Matriz b = De({{j1, 1.0}, {-3.0, 0.5}});
   Matriz s(a->Soma(b.get(), nullptr, "Matriz_Soma"));
   ExpectIgual(s.get(), {{1.0 + j1, 3.0}, {0.0, 4.5}});

   Matriz q = De({{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}});
   // Nine elements are not enough: a 3 x 3 plus a 9-vector is refused because the shapes differ.
   EXPECT_EQ(q->Soma(Vetor({1, 2, 3, 4, 5, 6, 7, 8, 9}).get(), nullptr, "Matriz_Soma"), nullptr);
   EXPECT_EQ(q->Soma(nullptr, nullptr, "Matriz_Soma"), nullptr);

   // A result passed in is overwritten with the sum, even when it is an operand.
   Matriz r = De({{9.0, 9.0}, {9.0, 9.0}});
   EXPECT_EQ(a->Soma(b.get(), r.get(), "Matriz_Soma"), r.get());
   ExpectIgual(r.get(), {{1.0 + j1, 3.0}, {0.0, 4.5}});
   // Unlike the product, the sum accepts its own operand as the result, since each element is read
   // before it is written.
   EXPECT_EQ(a->Soma(b.get(), a.get(), "Matriz_Soma"), a.get());
   ExpectIgual(a.get(), {{1.0 + j1, 3.0}, {0.0, 4.5}});

   // A result of another shape is refused and left as it was.
   EXPECT_EQ(a->Soma(b.get(), q.get(), "Matriz_Soma"), nullptr);
   ExpectIgual(q.get(), {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}});

   // Two vectors of equal length add too, and the result stays one-dimensional.
   Matriz v = Vetor({1.0, j1});
   Matriz sv(v->Soma(Vetor({1.0, 1.0}).get(), nullptr, "Matriz_Soma"));
   ASSERT_NE(sv, nullptr);
   EXPECT_EQ(Elementos(*sv), (std::vector<C>{2.0, 1.0 + j1}));
}

// A 2 x 3 gives a 3 x 2. A vector or a 3D matrix gives null.
TEST(MatrizTransposta, TwoDimensionalOnly) {
   Matriz a = De({{1.0, 2.0, 3.0}, {4.0, 5.0, j1}});
   Matriz t(a->Transposta("T", nullptr));
   ExpectIgual(t.get(), {{1.0, 4.0}, {2.0, 5.0}, {3.0, j1}});
   EXPECT_EQ(Vetor({1.0, 2.0})->Transposta("T", nullptr), nullptr);
   Matriz c(NewObjMatrizC(2, 2, 2, nullptr, "C"));
   EXPECT_EQ(c->Transposta("T", nullptr), nullptr);
}

// x must match the 3 columns and y the 2 rows. Row 1 gives 0*1 + j*2 + 1*3 = 3 + 2j.
TEST(MatrizProdutoMV, MatrixTimesVector) {
   Matriz a = De({{1.0, 2.0, 0.0}, {0.0, j1, 1.0}});
   Matriz x = Vetor({1.0, 2.0, 3.0});
   Matriz y = Vetor({0.0, 0.0});
   EXPECT_TRUE(a->ProdutoMV(x.get(), y.get()));
   EXPECT_EQ(Elementos(*y), (std::vector<C>{5.0, 3.0 + 2.0 * j1}));

   // These calls are refused: lengths that do not match, a null output, and a matrix that is a
   // vector rather than 2D.
   EXPECT_FALSE(a->ProdutoMV(y.get(), x.get()));  // lengths swapped
   EXPECT_FALSE(a->ProdutoMV(x.get(), Vetor({0.0, 0.0, 0.0}).get()));
   EXPECT_FALSE(a->ProdutoMV(x.get(), nullptr));
   EXPECT_FALSE(Vetor({1.0})->ProdutoMV(Vetor({1.0}).get(), Vetor({1.0}).get()));

   // The same vector in and out still gives the product of the old values.
   Matriz q = De({{0.0, 1.0}, {1.0, 1.0}});
   Matriz v = Vetor({2.0, 3.0});
   // With the same vector in and out, [[0, 1], [1, 1]] times [2, 3] gives [3, 5]. That is only
   // possible if the old values are read before any is written.
   EXPECT_TRUE(q->ProdutoMV(v.get(), v.get()));
   EXPECT_EQ(Elementos(*v), (std::vector<C>{3.0, 5.0}));

   // The raw-array overload cannot check lengths, so x must hold one value per column and y one
   // per row. It still refuses a null x and a one-dimensional matrix.
   C xa[3] = {1.0, 2.0, 3.0};
   C ya[2];
   EXPECT_TRUE(a->ProdutoMV(xa, ya));
   EXPECT_EQ(ya[0], C(5.0));
   EXPECT_EQ(ya[1], 3.0 + 2.0 * j1);
   C va[2] = {2.0, 3.0};
   EXPECT_TRUE(q->ProdutoMV(va, va));
   EXPECT_EQ(va[0], C(3.0));
   EXPECT_EQ(va[1], C(5.0));
   EXPECT_FALSE(a->ProdutoMV(static_cast<const C*>(nullptr), ya));
   EXPECT_FALSE(Vetor({1.0})->ProdutoMV(xa, ya));
}

// No conjugate is taken: (1 + j)(1 - j) + 2*1 = 4, while (1 + j)(1 + j) + 2 = 2 + 2j.
TEST(MatrizProdutoVV, SumOfProductsWithoutConjugation) {
   Matriz v = Vetor({1.0 + j1, 2.0});
   const C w[2] = {1.0 - j1, 1.0};
   EXPECT_EQ(v->ProdutoVV(w), C(4.0, 0.0));
   EXPECT_EQ(v->ProdutoVVC(Vetor({1.0 - j1, 1.0}).get()), C(4.0, 0.0));
   EXPECT_EQ(v->ProdutoVVC(Vetor({1.0 + j1, 1.0}).get()), C(2.0, 2.0));

   // A length that differs, a 2D argument, a null argument, or a 2D caller all give zero rather
   // than an error.
   EXPECT_EQ(v->ProdutoVVC(Vetor({1.0, 1.0, 1.0}).get()), C(0.0, 0.0));
   EXPECT_EQ(v->ProdutoVVC(De({{1.0, 1.0}}).get()), C(0.0, 0.0));
   EXPECT_EQ(v->ProdutoVVC(nullptr), C(0.0, 0.0));
   EXPECT_EQ(De({{1.0, 1.0}})->ProdutoVV(w), C(0.0, 0.0));
   EXPECT_EQ(v->ProdutoVV(static_cast<const C*>(nullptr)), C(0.0, 0.0));
}

// With a null destination, Copia makes a new matrix that owns its own elements, so writing to the
// copy leaves a unchanged.
TEST(MatrizCopia, NewOrIntoAMatchingDestination) {
   Matriz a = De({{1.0, 2.0, 3.0}, {4.0, j1, 6.0}, {7.0, 8.0, 9.0}});
   Matriz c(a->Copia(nullptr, 0, "Copia", nullptr));
   ASSERT_NE(c, nullptr);
   EXPECT_EQ(Elementos(*c), Elementos(*a));
   c->PM_SetC2(0, 0, 100.0);
   EXPECT_EQ(a->PM_GetC2(0, 0), C(1.0));  // not shared

   Matriz pequena = De({{5.0, 5.0}, {5.0, 5.0}});
   // A destination of another shape is returned as it was, with nothing copied, so the pointer
   // returned alone does not show whether a copy took place.
   EXPECT_EQ(a->Copia(pequena.get(), 0, "", nullptr), pequena.get());
   EXPECT_EQ(Elementos(*pequena), std::vector<C>(4, 5.0));

   Matriz destino = De({{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}});
   // The int argument, here 7, changes nothing.
   EXPECT_EQ(a->Copia(destino.get(), 7, "", nullptr), destino.get());
   EXPECT_EQ(Elementos(*destino), Elementos(*a));

   // A 3D copy keeps its planes and the elements inside them.
   Matriz cubo(NewObjMatrizC(2, 2, 3, nullptr, "C"));
   cubo->PM_SetC3(1, 1, 2, j1);
   Matriz cc(cubo->Copia(nullptr, 0, "", nullptr));
   ASSERT_NE(cc, nullptr);
   EXPECT_EQ(cc->PM_GetNumPlanos(), 2);
   EXPECT_EQ(cc->PM_GetC3(1, 1, 2), j1);
}

// Triang factors the matrix in place, and Back overwrites its vector with the solution. For [[4,
// 2], [2, 3]] and b = [2, 1] the solution is [0.5, 0], since 4*0.5 = 2 and 2*0.5 = 1.
TEST(MatrizTriang, FactorsInPlaceThenSolves) {
   Matriz a = De({{4.0, 2.0}, {2.0, 3.0}});
   ASSERT_TRUE(a->Triang());
   EXPECT_TRUE(a->PM_GetMatrizFatorada());
   C v[2] = {2.0, 1.0};
   ASSERT_TRUE(a->Back(v));
   EXPECT_NEAR(std::abs(v[0] - 0.5), 0.0, 1e-15);
   EXPECT_NEAR(std::abs(v[1]), 0.0, 1e-15);
   // Back may be called again on the same factors; a second Triang is refused.
   C w[2] = {4.0, 2.0};
   ASSERT_TRUE(a->Back(w));
   EXPECT_NEAR(std::abs(w[0] - 1.0), 0.0, 1e-15);
   EXPECT_FALSE(a->Triang());
}

// Each case has a zero on the diagonal where elimination reaches it. The answer is checked by
// multiplying back, not against known values.
TEST(MatrizTriang, ZeroPivotsSwapRows) {
   struct Caso {
      Linhas a;
      std::vector<C> b;
   };
   const Caso casos[] = {
       {{{0.0, 1.0}, {1.0, 1.0}}, {1.0, 3.0}},
       {{{0.0, 1.0, 2.0}, {1.0, 0.0, 1.0}, {2.0, 1.0, 3.0}}, {1.0, j1, 2.0}},
       {{{1.0, 1.0, 0.0}, {1.0, 1.0, 1.0}, {0.0, 1.0, 1.0}}, {1.0, 2.0, 3.0}},
   };
   for (const Caso& c : casos) {
      Matriz original = De(c.a);
      Matriz a = De(c.a);
      ASSERT_TRUE(a->Triang());
      std::vector<C> x = c.b;
      ASSERT_TRUE(a->Back(x.data()));
      std::vector<C> ax(x.size());
      // The untouched copy is used because a now holds its factors, not the original elements.
      ASSERT_TRUE(original->ProdutoMV(x.data(), ax.data()));
      for (size_t i = 0; i < x.size(); ++i)
         EXPECT_NEAR(std::abs(ax[i] - c.b[i]), 0.0, 1e-13) << i;
   }
}

// Inverte leaves a unchanged, so a can still be factored afterwards. Solving by Triang and Back
// must then agree with the inverse times b.
TEST(MatrizTriang, AgreesWithTheInverse) {
   for (unsigned semente : {5u, 6u, 7u}) {
      Matriz a = Sorteada(semente);
      Matriz r(a->Inverte("Matriz_Inversa", nullptr));
      ASSERT_NE(r, nullptr);
      const C b[3] = {1.0, j1, C(-2.0, 0.5)};
      C esperado[3];
      ASSERT_TRUE(r->ProdutoMV(b, esperado));
      C x[3] = {b[0], b[1], b[2]};
      ASSERT_TRUE(a->Triang());
      ASSERT_TRUE(a->Back(x));
      for (int i = 0; i < 3; ++i)
         EXPECT_NEAR(std::abs(x[i] - esperado[i]), 0.0, 1e-13);
   }
}

TEST(MatrizTriang, RefusalsLeaveTheMatrixUnfactored) {
   C v[3] = {1.0, 1.0, 1.0};
   Matriz zero = De({{0.0, 0.0}, {0.0, 0.0}});
   EXPECT_FALSE(zero->Triang());
   EXPECT_FALSE(zero->PM_GetMatrizFatorada());
   EXPECT_FALSE(zero->Back(v));

   // Rows swap with their columns, so a zero diagonal leaves no pivot at all.
   Matriz cruzada = De({{0.0, 1.0}, {1.0, 0.0}});
   EXPECT_FALSE(cruzada->Triang());
   EXPECT_FALSE(cruzada->PM_GetMatrizFatorada());

   Matriz singular = De({{1.0, 2.0}, {2.0, 4.0}});
   EXPECT_FALSE(singular->Triang());
   EXPECT_FALSE(singular->PM_GetMatrizFatorada());

   // A non-square matrix and a vector cannot be factored. Back on a matrix never factored fails
   // and leaves v exactly as it was.
   EXPECT_FALSE(De({{1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}})->Triang());
   EXPECT_FALSE(Vetor({1.0, 2.0})->Triang());
   Matriz plana = De({{4.0, 2.0}, {2.0, 3.0}});
   EXPECT_FALSE(plana->Back(v));
   EXPECT_EQ(v[0], C(1.0));
}

}  // namespace
