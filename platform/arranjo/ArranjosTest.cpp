// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>

#include "Arranjo.h"

// A new list starts empty, and each InsereArranjo call appends one arrangement, so the vector's
// order matches the order of the calls.
TEST(Arranjos, NewListIsEmptyAndKeepsInsertionOrder) {
   std::unique_ptr<VTArranjos> lista(DLL_NewObjArranjos());
   ASSERT_NE(lista, nullptr);
   EXPECT_TRUE(lista->PM_GetLista()->empty());

   VTArranjo* a = lista->InsereArranjo();
   VTArranjo* b = lista->InsereArranjo();
   ASSERT_NE(a, nullptr);
   ASSERT_NE(b, nullptr);
   EXPECT_EQ(*lista->PM_GetLista(), (std::vector<VTArranjo*>{a, b}));
   // A freshly made arrangement is not transposed, its R entries start at zero, and it reports its
   // class name as "TArranjo".
   EXPECT_FALSE(a->Transposicao);
   EXPECT_EQ(a->R[2][2], 0.0);
   EXPECT_EQ(a->ClassName(), "TArranjo");
}

// Removal refuses null and refuses an arrangement held by another list, then removes a member and
// keeps the others in order.
TEST(Arranjos, ExcluiArranjoRemovesOnlyWhatTheListHolds) {
   std::unique_ptr<VTArranjos> lista(DLL_NewObjArranjos());
   VTArranjo* a = lista->InsereArranjo();
   VTArranjo* b = lista->InsereArranjo();
   EXPECT_FALSE(lista->ExcluiArranjo(nullptr));

   std::unique_ptr<VTArranjos> outra(DLL_NewObjArranjos());
   VTArranjo* alheio = outra->InsereArranjo();
   // alheio belongs to outra, so lista must refuse it, and outra must still hold its single
   // arrangement afterwards.
   EXPECT_FALSE(lista->ExcluiArranjo(alheio));
   EXPECT_EQ(outra->PM_GetLista()->size(), 1u);

   EXPECT_TRUE(lista->ExcluiArranjo(a));
   EXPECT_EQ(*lista->PM_GetLista(), (std::vector<VTArranjo*>{b}));
}
