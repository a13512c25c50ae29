// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormatoValor.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Each expected width is the larger of the written width and the widest text of the conversion:
// %5.3f gives 6 (sign, digit, point, three decimals), %11.4e gives 12 with five for the exponent,
// %999.3f gives 99 because only two width digits are read, and "sem", with no %, answers its own
// length.
TEST(FormatoValor, WidestTextOfAFormat) {
   const struct {
      const char* formato;
      size_t largura;
   } casos[] = {
       {"%10.3f", 10}, {"%7.2f", 7},   {"%5.1f", 5},   {"%5.3f", 6},    {"%.0f", 2},
       {"%12.6f", 12}, {"%11.4e", 12}, {"%g", 13},     {"%.1g", 7},     {"%d", 11},
       {"%1s", 1},     {"sem", 3},     {"%20.3f", 20}, {"%999.3f", 99},
   };
   for (const auto& c : casos)
      EXPECT_EQ(LarguraMaisLarga(c.formato), c.largura) << c.formato;
}

// Each case measures the printf text against LarguraMaisLarga of its format: -100000.0 prints as
// -100000.000, eleven characters against ten, so it fails; infinities and NaN fail before any
// measuring.
TEST(FormatoValor, AValueFitsWhenFiniteAndNoWiderThanTheWidestText) {
   const double inf = std::numeric_limits<double>::infinity();
   const struct {
      const char* formato;
      double valor;
      bool cabe;
   } casos[] = {
       {"%10.3f", 999999.999, true},                                // ten characters, no sign
       {"%10.3f", -99999.999, true},                                // ten with the sign
       {"%10.3f", 1000000.0, false},                                // eleven
       {"%10.3f", -100000.0, false},                                // eleven with the sign
       {"%10.3f", 999999.9996, false},                              // rounds up to eleven
       {"%10.3f", 1e308, false},                                    // 309 digits
       {"%10.3f", -DBL_MAX, false},    {"%10.3f", 4.9e-324, true},  // a denormal reads 0.000
       {"%10.3f", -4.9e-324, true},                                 // and -0.000
       {"%7.2f", -179.99, true},       {"%7.2f", 9999.99, true},
       {"%7.2f", -1000.0, false},      {"%11.4e", DBL_MAX, true},  // an exponent always fits
       {"%11.4e", -4.9e-324, true},    {"%10.3f", inf, false},
       {"%11.4e", -inf, false},        {"%11.4e", std::nan(""), false},
   };
   for (const auto& c : casos)
      EXPECT_EQ(CabeNoFormato(c.valor, c.formato), c.cabe) << c.formato << " " << c.valor;

   const std::string tensao = "%10.3f";
   const std::string angulo = "%7.2f";
   EXPECT_TRUE(CabemNosFormatos({{380.0, tensao}, {-120.0, angulo}}));
   // Here 1e5 prints as 100000.00, nine characters against the seven of %7.2f, so the pair fails
   // though the voltage fits.
   EXPECT_FALSE(CabemNosFormatos({{380.0, tensao}, {1e5, angulo}}));
}

}  // namespace
