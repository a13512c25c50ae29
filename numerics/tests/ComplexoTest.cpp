// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Complexo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "Nucleo.h"

namespace {

using C = std::complex<double>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct CasoAbs {
   C z;
   double tol;
   double esperado;
};

TEST(Complexo, AbsZeroesValuesWithinToleranceOnBothParts) {
   const CasoAbs casos[] = {
       {{3.0, 4.0}, 1e-12, 5.0},
       {{3.0, 4.0}, 0.0, 5.0},
       {{1e-7, 1e-7}, 1e-6, 0.0},
       {{-1e-7, 1e-7}, 1e-6, 0.0},
       // One part outside the tolerance: the whole magnitude counts.
       {{1e-7, 2e-6}, 1e-6, std::hypot(1e-7, 2e-6)},
       {{0.0, -2.0}, 1e-10, 2.0},
       // The magnitude must not overflow for large parts.
       {{1e200, 1e200}, 1e-10, std::sqrt(2.0) * 1e200},
   };
   for (const CasoAbs& c : casos) {
      EXPECT_DOUBLE_EQ(Abs(c.z, c.tol), c.esperado) << c.z << " tol " << c.tol;
   }
}

struct CasoArg {
   C z;
   double tol;
   double graus;
};

TEST(Complexo, ArgAndArgGrauGiveTheAngleOrZeroForTinyMagnitudes) {
   const CasoArg casos[] = {
       {{-1.0, 0.0}, 1e-10, 180.0},
       {{0.0, -1.0}, 1e-10, -90.0},
       {{1.0, 1.0}, 1e-10, 45.0},
       {{1.0, 0.0}, 1e-10, 0.0},
       {{-1.0, -1.0}, 1e-10, -135.0},
       // Magnitude 5e-6: below the fixed 1e-5 whatever the caller's tolerance.
       {{3e-6, 4e-6}, 1e-12, 0.0},
       {{0.0, -5e-6}, 0.0, 0.0},
       // Parts zero within tol.
       {{1e-3, 1e-3}, 1e-2, 0.0},
       // Just above the fixed tolerance, the angle is taken.
       {{0.0, 2e-5}, 0.0, 90.0},
   };
   for (const CasoArg& c : casos) {
      EXPECT_NEAR(ArgGrau(c.z, c.tol), c.graus, 1e-12) << c.z;
      EXPECT_NEAR(Arg(c.z, c.tol), c.graus * std::numbers::pi / 180.0, 1e-15) << c.z;
   }
}

TEST(Complexo, ArgGrauStaysWithinTheHalfTurnsForEveryDirection) {
   for (int passo = -3600; passo <= 3600; ++passo) {
      const double rad = passo * std::numbers::pi / 1800.0;
      const C z = std::polar(1.0, rad);
      const double g = ArgGrau(z, 1e-10);
      EXPECT_GE(g, -180.0) << passo;
      EXPECT_LE(g, 180.0) << passo;
      EXPECT_NEAR(std::cos(g * std::numbers::pi / 180.0), z.real(), 1e-9) << passo;
   }
   // A negative zero imaginary part lies on the lower side of the cut.
   EXPECT_DOUBLE_EQ(ArgGrau(C(-1.0, -0.0), 1e-10), -180.0);
}

struct CasoZero {
   C z;
   double tol;
   bool zero;
};

TEST(Complexo, IsComplexZeroAndRoundZeroFollowTheSameRule) {
   const CasoZero casos[] = {
       {{0.0, 0.0}, 0.0, true},
       {{1e-20, 0.0}, 0.0, false},
       {{1e-7, -1e-7}, 1e-6, true},
       {{1e-5, 0.0}, 1e-6, false},
       {{0.0, -3.0}, 1e-6, false},
       // A magnitude that is no number is not greater than 0.
       {{kNaN, 1.0}, 1e-6, true},
       {{1.0, kNaN}, 1e-6, true},
   };
   for (const CasoZero& c : casos) {
      EXPECT_EQ(IsComplexZero(c.z, c.tol), c.zero) << c.z << " tol " << c.tol;
      const C r = RoundZero(c.z, c.tol);
      if (c.zero) {
         EXPECT_EQ(r.real(), 0.0);
         EXPECT_EQ(r.imag(), 0.0);
         EXPECT_FALSE(std::signbit(r.real()) || std::signbit(r.imag())) << c.z;
      } else {
         EXPECT_EQ(r, c.z);
      }
   }
}

TEST(Complexo, ConstantsAndTheOperatorA) {
   EXPECT_EQ(Cum(), C(1.0, 0.0));
   EXPECT_EQ(Czero(), C(0.0, 0.0));
   EXPECT_DOUBLE_EQ(Alfa().real(), -0.5);
   EXPECT_DOUBLE_EQ(Alfa().imag(), std::sqrt(3.0) / 2.0);
   EXPECT_EQ(Alfa2(), std::conj(Alfa()));
   EXPECT_NEAR(std::abs(Alfa() * Alfa() - Alfa2()), 0.0, 1e-15);
   EXPECT_NEAR(std::abs(Alfa() * Alfa2() - Cum()), 0.0, 1e-15);
   EXPECT_NEAR(ArgGrau(Alfa(), 1e-10), 120.0, 1e-12);
   EXPECT_NEAR(ArgGrau(Alfa2(), 1e-10), -120.0, 1e-12);
}

TEST(Complexo, TextsAreTheFunctionLibrarysForTheParts) {
   const std::string fmt = "%8.3f";
   for (const char sep : {'.', ','}) {
      EXPECT_EQ(ComplexToStr(fmt, C(1.25, -2.5), sep), ComplexToStr(fmt, 1.25, -2.5, sep));
      EXPECT_EQ(ComplexPolarToStr(fmt, C(0.0, -2.0), sep),
                ComplexPolarToStr(fmt, 2.0, -std::numbers::pi / 2.0, sep));
   }
   // Below 1e-10 on both parts the polar text shows a zero, with no stray angle.
   EXPECT_EQ(ComplexPolarToStr(fmt, C(1e-11, -1e-11), '.'), ComplexPolarToStr(fmt, 0.0, 0.0, '.'));
   EXPECT_EQ(ComplexToStr("%5.1f", C(3.0, 4.0)), ComplexToStr("%5.1f", 3.0, 4.0));
}

}  // namespace
