// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "Nucleo.h"
#include "Rtl.h"

namespace {

TEST(Rtl, RoundToHalvesToEvenAndNeverGivesMinusZero) {
   struct Caso {
      double valor;
      int digito;
      double esperado;
   };
   // Each case rounds valor to 10^digito; halfway values go to the even neighbour (0.125 gives
   // 0.12, 0.375 gives 0.38), and anything that rounds to zero, such as -0.0004 at -3, must come
   // out as +0.0.
   const Caso casos[] = {
       {0.125, -2, 0.12},  {0.375, -2, 0.38},     {-1.25, -1, -1.2}, {1234.5, 0, 1234.0},
       {-0.0004, -3, 0.0}, {-1e-12, -5, 0.0},     {-0.0, -2, 0.0},   {-0.4, 0, 0.0},
       {0.0004, -3, 0.0},  {-0.0006, -3, -0.001},
   };
   for (const Caso& c : casos) {
      const double r = RoundTo(c.valor, c.digito);
      EXPECT_NEAR(r, c.esperado, 1e-12) << c.valor;
      // A zero with its sign bit set is -0.0, which "%f" would print as "-0.000".
      EXPECT_FALSE(std::signbit(r) && r == 0.0) << c.valor;
   }
   // What the student sees for a resistive load's Q.
   EXPECT_EQ(DoubleToStr("%12.3f", RoundTo(-1e-9, -3)), "       0.000");
}

}  // namespace
