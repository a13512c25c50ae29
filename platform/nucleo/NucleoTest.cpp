// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <utility>

#include "Nucleo.h"

namespace {
using C = std::complex<double>;

void ExpectNear(C a, C b, double tol = 1e-12) {
   EXPECT_NEAR(a.real(), b.real(), tol);
   EXPECT_NEAR(a.imag(), b.imag(), tol);
}
}  // namespace

TEST(Nucleo, NumberTextsReadBack) {
   struct Caso {
      const char* formato;
      double valor;
      const char* texto;
   };
   const Caso casos[] = {
       {"%9.8f", 1.5, "1.50000000"},    {"%10.3f", -220.0, "  -220.000"},
       {"%7.2f", 180.0, " 180.00"},     {"%11.4e", 12345.678, " 1.2346e+04"},
       {"%8.5f", 0.000004, " 0.00000"},
   };
   for (const Caso& c : casos) {
      const std::string t = DoubleToStr(c.formato, c.valor, '.');
      EXPECT_EQ(t, c.texto) << c.formato;
      double lido = 99.0;
      EXPECT_TRUE(StrToDouble(t, lido)) << t;
      EXPECT_NEAR(lido, c.valor, std::fabs(c.valor) * 1e-4 + 1e-5) << t;
   }
   EXPECT_EQ(DoubleToStr("%5.2f", 1.25, ','), " 1,25");
}

// A value that rounds to zero at its format is shown with no minus sign, at
// the width and with the separator zero itself gets; a value that does not
// round to zero keeps its sign, and the file text keeps DoubleToStr's.
TEST(Nucleo, ScreenTextIsNeverANegativeZero) {
   struct Caso {
      const char* formato;
      double valor;
      char sep;
      const char* texto;
   };
   const Caso casos[] = {
       {"%10.3f", -1e-12, '.', "     0.000"},
       {"%8.3f", -0.0004, '.', "   0.000"},
       {"%7.2f", -0.004999, '.', "   0.00"},
       {"%7.5f", -4e-6, ',', "0,00000"},
       {"%5.1f", -0.0, '.', "  0.0"},
       {"%-8.3f", -1e-9, '.', "0.000   "},
       {"%.0f", -0.4, '.', "0"},
       {"%11.4e", -0.0, '.', " 0.0000e+00"},
       {"%g", -0.0, '.', "0"},
       // Not zero at the format: the sign stays.
       {"%7.2f", -0.005001, '.', "  -0.01"},
       {"%8.3f", -0.0005, '.', "  -0.001"},
       {"%11.4e", -1e-30, '.', "-1.0000e-30"},
       {"%g", -1e-10, '.', "-1e-10"},
       {"%10.3f", -220.0, '.', "  -220.000"},
       {"%7.2f", 0.001, '.', "   0.00"},
   };
   for (const Caso& c : casos) {
      EXPECT_EQ(DoubleToStrTela(c.formato, c.valor, c.sep), c.texto) << c.formato << " " << c.valor;
   }
   EXPECT_EQ(DoubleToStr("%8.3f", -0.0004, '.'), "  -0.000");
}

TEST(Nucleo, StrToDoubleAlwaysWrites) {
   const char* invalidos[] = {"",    "   ", "abc",  "---",   "1.2.3",
                              "nan", "inf", "0x10", "1e999", "12a"};
   for (const char* t : invalidos) {
      double v = 42.0;
      EXPECT_FALSE(StrToDouble(t, v)) << t;
      EXPECT_EQ(v, 0.0) << t;
   }
   double v = 0;
   EXPECT_TRUE(StrToDouble("  -3.25 ", v));
   EXPECT_EQ(v, -3.25);
   int i = 5;
   EXPECT_FALSE(StrToInteger("2.5", i));
   EXPECT_EQ(i, 0);
   EXPECT_FALSE(StrToInteger("99999999999", i));
   EXPECT_TRUE(StrToInteger(" -17", i));
   EXPECT_EQ(i, -17);
}

// Anything after the number makes the text no number, a NUL byte inside the
// text included (it would end a C parse as the string's end does). Blanks and
// control bytes around the text are trimmed, as Trim does.
TEST(Nucleo, TextWithAnythingAfterTheNumberIsNoNumber) {
   using namespace std::string_literals;
   const std::string textos[] = {"1\0A"s, "1\0"s + " 2", "-4\0.5"s, "12a", "1 2"};
   for (const std::string& t : textos) {
      int i = 5;
      EXPECT_FALSE(StrToInteger(t, i)) << t.size();
      EXPECT_EQ(i, 0) << t.size();
      double v = 5.0;
      EXPECT_FALSE(StrToDouble(t, v)) << t.size();
      EXPECT_EQ(v, 0.0) << t.size();
   }
}

// Every text DoubleToStr writes for a finite value reads back to it: the
// subnormals too, whose reading strtod flags as out of range.
TEST(Nucleo, SubnormalAndExtremeTextsReadBack) {
   const double valores[] = {1.2356e-312, -4.9407e-324, std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(), 1.7976e+308};
   for (double x : valores) {
      const std::string t = DoubleToStr("%11.4e", x, '.');
      double lido = 0.0;
      EXPECT_TRUE(StrToDouble(t, lido)) << t;
      EXPECT_NEAR(lido, x, std::fabs(x) * 1e-4) << t;
      EXPECT_NE(lido, 0.0) << t;
      EXPECT_NEAR(RoundToString(x, "%11.4e"), x, std::fabs(x) * 1e-4) << t;
   }
   double lido = 0.0;
   EXPECT_TRUE(StrToDouble("1.2356e-312", lido));
   EXPECT_EQ(lido, 1.2356e-312);
}

// The "%11.4e" text of the largest double rounds beyond the double range: it
// is refused, never read as infinity, and RoundToString keeps the value.
TEST(Nucleo, TextBeyondTheDoubleRangeIsRefusedAndRoundingKeepsTheValue) {
   const double maior = std::numeric_limits<double>::max();
   const std::string t = DoubleToStr("%11.4e", maior, '.');
   EXPECT_EQ(t, "1.7977e+308");
   double lido = 1.0;
   EXPECT_FALSE(StrToDouble(t, lido));
   EXPECT_EQ(lido, 0.0);
   EXPECT_EQ(RoundToString(maior, "%11.4e"), maior);
   EXPECT_EQ(RoundToString(-maior, "%11.4e"), -maior);
}

TEST(Nucleo, RoundToStringKeepsWhatTheFormatShows) {
   EXPECT_DOUBLE_EQ(RoundToString(123456.0, "%11.4e"), 123460.0);
   EXPECT_DOUBLE_EQ(RoundToString(0.000123456, "%11.4e"), 0.00012346);
   EXPECT_DOUBLE_EQ(RoundToString(2.0 / 3.0, "%7.3f"), 0.667);
}

TEST(Nucleo, Angulo180FoldsIntoHalfOpenRange) {
   const double casos[][2] = {{0, 0},      {180, 180}, {-180, 180}, {540, 180},    {190, -170},
                              {-190, 170}, {360, 0},   {-720, 0},   {359.5, -0.5}, {45, 45}};
   for (const auto& c : casos)
      EXPECT_NEAR(Angulo180(c[0]), c[1], 1e-12) << c[0];
   EXPECT_NEAR(AngRad(180.0), std::numbers::pi, 1e-15);
   EXPECT_NEAR(Raiz3() * Raiz3(), 3.0, 1e-15);
}

TEST(Nucleo, RandomDrawsStayInTheirRanges) {
   RandSeed(1234);
   std::set<int> vistos;
   for (int k = 0; k < 2000; ++k) {
      const int r = RandomInt(3);
      ASSERT_GE(r, 0);
      ASSERT_LE(r, 3);
      vistos.insert(r);
      const double d = RandomDouble(5.0);
      ASSERT_GE(d, 0.0);
      ASSERT_LT(d, 5.0);
      const double u = RandomDouble(-1.0);
      ASSERT_GE(u, 0.0);
      ASSERT_LT(u, 1.0);
   }
   EXPECT_EQ(vistos.size(), 4u);  // both ends included
   EXPECT_EQ(RandomInt(0), 0);

   RandSeed(77);
   const int a = RandomInt(1000);
   RandSeed(77);
   EXPECT_EQ(RandomInt(1000), a);
}

TEST(Nucleo, ExtraiCamposSplitsOnEverySeparator) {
   std::vector<std::string> campos{"old"};
   ExtraiCampos(" dir_base = /dados/q ;x=1\r\n", "=;", &campos);
   EXPECT_EQ(campos, (std::vector<std::string>{"dir_base", "/dados/q", "x", "1"}));
   ExtraiCampos("a=1;", "=;", &campos);
   EXPECT_EQ(campos, (std::vector<std::string>{"a", "1", ""}));
   ExtraiCampos("", "=;", &campos);
   EXPECT_TRUE(campos.empty());
}

TEST(Nucleo, LimpaTListFreesAndSkipsNull) {
   static int vivos = 0;
   struct Obj : TObject {
      Obj() { ++vivos; }
      ~Obj() noexcept(false) override { --vivos; }
   };
   std::vector<TObject*> lista{new Obj, nullptr, new Obj};
   LimpaTList(&lista);
   EXPECT_TRUE(lista.empty());
   EXPECT_EQ(vivos, 0);
   EXPECT_EQ(ObjectPointerToInt(IntToObjectPointer(-7)), -7);
}

TEST(Nucleo, TransformsAgainstHandComputedValues) {
   const C a{-0.5, std::sqrt(3.0) / 2.0};
   // A direct sequence of 1 at 0 degrees: only the positive-sequence component.
   const C direta[3] = {1.0, a * a, a};
   C seq[3], volta[3];
   CompFaseSim(direta, seq);
   ExpectNear(seq[0], 0.0);
   ExpectNear(seq[1], 1.0);
   ExpectNear(seq[2], 0.0);
   Torvelim(seq, volta);
   for (int i = 0; i < 3; ++i)
      ExpectNear(volta[i], direta[i]);

   // Equal phasors are pure zero sequence.
   const C zero[3] = {C{2, 1}, C{2, 1}, C{2, 1}};
   CompFaseSim(zero, seq);
   ExpectNear(seq[0], C{2, 1});
   ExpectNear(seq[1], 0.0);
   ExpectNear(seq[2], 0.0);

   // Clarke of (1, 0, 0): (1/3, 2/3, 0); of (0, 1, -1): (0, 0, 2/sqrt3).
   C clarke[3];
   const C fa[3] = {1.0, 0.0, 0.0};
   CompFaseClarke(fa, clarke);
   ExpectNear(clarke[0], 1.0 / 3.0);
   ExpectNear(clarke[1], 2.0 / 3.0);
   ExpectNear(clarke[2], 0.0);
   const C fb[3] = {0.0, 1.0, -1.0};
   CompFaseClarke(fb, clarke);
   ExpectNear(clarke[2], 2.0 / std::sqrt(3.0));
   CompClarkeFase(clarke, volta);
   for (int i = 0; i < 3; ++i)
      ExpectNear(volta[i], fb[i]);
}

TEST(Nucleo, ComplexTexts) {
   EXPECT_EQ(ComplexToStr("%5.2f", 1.0, -2.5, '.'), "1.00 - j2.50");
   EXPECT_EQ(ComplexToStr("%5.2f", 1.0, 2.5, '.'), "1.00 + j2.50");
   EXPECT_EQ(ComplexPolarToStr("%5.2f", 2.0, -std::numbers::pi / 2, '.'), "2.00 /_ -90.00°");
}

TEST(Nucleo, NumbersIgnoreTheProcessLocale) {
   // A process locale with ',' as decimal separator must not change the texts.
   const char* antes = setlocale(LC_NUMERIC, nullptr);
   const std::string guardado = antes ? antes : "C";
   if (!setlocale(LC_NUMERIC, "pt_BR.UTF-8") && !setlocale(LC_NUMERIC, "de_DE.UTF-8"))
      GTEST_SKIP() << "no locale with a decimal comma on this machine";
   EXPECT_EQ(DoubleToStr("%5.2f", 1.25, '.'), " 1.25");
   double v = 0;
   EXPECT_TRUE(StrToDouble("2.5", v));
   EXPECT_EQ(v, 2.5);
   setlocale(LC_NUMERIC, guardado.c_str());
}
