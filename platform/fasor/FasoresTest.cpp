// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <complex>
#include <memory>
#include <string>

#include "Fasor.h"
#include "TApl.h"

namespace {
using Complexo = std::complex<double>;

// Each test starts from a fresh object made with no registry. The fixture owns it, so it is freed
// after every test.
class FasoresTest : public ::testing::Test {
protected:
   void SetUp() override { fasores.reset(DLL_NewObjFasores(nullptr)); }
   std::unique_ptr<VTFasores> fasores;
};

// Once handed to the registry with Add, the object is found by a lookup on its abstract class.
// This is how windows reach it. It is not wrapped in a smart pointer here because the registry
// keeps it.
TEST_F(FasoresTest, IsFoundInTheRegistryByItsAbstractClass) {
   std::unique_ptr<VTApl> apl(NewObjApl(nullptr, nullptr));
   VTFasores* obj = DLL_NewObjFasores(apl.get());
   apl->Add(obj);
   EXPECT_EQ(obj->ClassName(), "TFasores");
   EXPECT_EQ(BuscaObjeto<VTFasores>(apl.get()), obj);
}

// Each set's group, title, unit and scale come back with its three phasors, in insertion order. A
// zero scale is stored as given, not replaced.
TEST_F(FasoresTest, KeepsTheSetsInOrderWithTheirData) {
   const Complexo a[3] = {{1, 2}, {3, 4}, {5, 6}};
   const Complexo b[3] = {{-1, 0}, {0, -1}, {0.5, 0.25}};
   fasores->InsereFasores(0, "Tensões de fase", "V", a, 380.0);
   fasores->InsereFasores(12, "Correntes de fase - Comp. Simétricas", "A", b, 0.0);

   ASSERT_EQ(fasores->PM_GetNumConjuntos(), 2);
   const ConjuntoFasores* c0 = fasores->PM_GetConjunto(0);
   const ConjuntoFasores* c1 = fasores->PM_GetConjunto(1);
   ASSERT_NE(c0, nullptr);
   ASSERT_NE(c1, nullptr);
   EXPECT_EQ(c0->grupo, 0);
   EXPECT_EQ(c0->titulo, "Tensões de fase");
   EXPECT_EQ(c0->unidade, "V");
   EXPECT_DOUBLE_EQ(c0->escala, 380.0);
   EXPECT_EQ(c1->grupo, 12);
   EXPECT_EQ(c1->titulo, "Correntes de fase - Comp. Simétricas");
   EXPECT_DOUBLE_EQ(c1->escala, 0.0);
   for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(c0->fasor[i], a[i]);
      EXPECT_EQ(c1->fasor[i], b[i]);
   }
}

// The caller's strings and array are overwritten after the insert, and the stored set must still
// show the old values. InsereFasores therefore has to copy them rather than keep pointers. The
// fourth element of v is never read.
TEST_F(FasoresTest, CopiesTextsAndPhasorsSoTheCallersScratchMayChange) {
   std::string titulo = "Tensões de linha";
   std::string unidade = "V";
   Complexo v[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, 0}};
   fasores->InsereFasores(1, titulo, unidade, v, 0.0);
   titulo = "outro";
   unidade = "kA";
   v[0] = v[1] = v[2] = Complexo(9, 9);

   const ConjuntoFasores* c = fasores->PM_GetConjunto(0);
   ASSERT_NE(c, nullptr);
   EXPECT_EQ(c->titulo, "Tensões de linha");
   EXPECT_EQ(c->unidade, "V");
   EXPECT_EQ(c->fasor[0], Complexo(1, 0));
   EXPECT_EQ(c->fasor[2], Complexo(-1, 0));
}

TEST_F(FasoresTest, ReadsNoMoreThanThreePhasors) {
   // Exactly three on the heap: a read of a fourth is caught by the address sanitizer.
   auto v = std::make_unique<Complexo[]>(3);
   v[0] = {1, 1};
   v[1] = {2, 2};
   v[2] = {3, 3};
   fasores->InsereFasores(10, "Correntes de fase", "A", v.get(), 0.0);
   const ConjuntoFasores* c = fasores->PM_GetConjunto(0);
   ASSERT_NE(c, nullptr);
   EXPECT_EQ(c->fasor[2], Complexo(3, 3));
}

// A pointer from PM_GetConjunto must stay valid, at the same address, through 50 more inserts.
// Callers may hold it while sets are added, and storage that moves its elements on growth fails
// this.
TEST_F(FasoresTest, SetsStayWhereTheyAreWhileMoreAreAdded) {
   const Complexo v[3] = {{1, 0}, {2, 0}, {3, 0}};
   fasores->InsereFasores(0, "primeiro", "V", v, 0.0);
   const ConjuntoFasores* primeiro = fasores->PM_GetConjunto(0);
   for (int i = 0; i < 50; ++i)
      fasores->InsereFasores(i, "mais", "V", v, 0.0);
   EXPECT_EQ(fasores->PM_GetConjunto(0), primeiro);
   EXPECT_EQ(primeiro->titulo, "primeiro");
}

// The index is range-checked: before any insert, and at -1 or at the count, the answer is null.
TEST_F(FasoresTest, AnswersNullOutsideTheSets) {
   const Complexo v[3] = {};
   EXPECT_EQ(fasores->PM_GetConjunto(0), nullptr);
   fasores->InsereFasores(0, "t", "V", v, 0.0);
   EXPECT_EQ(fasores->PM_GetConjunto(-1), nullptr);
   EXPECT_EQ(fasores->PM_GetConjunto(1), nullptr);
   EXPECT_NE(fasores->PM_GetConjunto(0), nullptr);
}

// Clearing twice is harmless. Inserts after a clear start again from index 0.
TEST_F(FasoresTest, ClearRemovesEverySetAndTheObjectFillsAgain) {
   const Complexo v[3] = {{1, 0}, {2, 0}, {3, 0}};
   fasores->InsereFasores(0, "a", "V", v, 0.0);
   fasores->InsereFasores(1, "b", "V", v, 0.0);
   fasores->LimpaFasores();
   EXPECT_EQ(fasores->PM_GetNumConjuntos(), 0);
   EXPECT_EQ(fasores->PM_GetConjunto(0), nullptr);
   fasores->LimpaFasores();
   EXPECT_EQ(fasores->PM_GetNumConjuntos(), 0);

   fasores->InsereFasores(2, "c", "V", v, 0.0);
   ASSERT_EQ(fasores->PM_GetNumConjuntos(), 1);
   EXPECT_EQ(fasores->PM_GetConjunto(0)->titulo, "c");
}

// A null phasor array is refused outright: no set is added.
TEST_F(FasoresTest, ANullPhasorPointerAddsNothing) {
   fasores->InsereFasores(0, "Tensões de fase", "V", nullptr, 0.0);
   EXPECT_EQ(fasores->PM_GetNumConjuntos(), 0);
}
}  // namespace
