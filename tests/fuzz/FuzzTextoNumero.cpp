// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts of the function library: StrToDouble, StrToInteger,
// DoubleToStr and RoundToString, fed any bytes as a text and, from the same
// bytes, any double.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "Funcao.h"
#include "FuzzApoio.h"

namespace {

bool SoDigitosComSinal(const std::string& t) {
   size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
   if (i == t.size())
      return false;
   for (; i < t.size(); ++i)
      if (t[i] < '0' || t[i] > '9')
         return false;
   return true;
}

void TextoComoNumero(const std::string& texto) {
   double d = 42.0;
   const bool okD = StrToDouble(texto, d);
   // Always written: 0 for a text that is no number; never infinity or NaN.
   QV_PROMESSA(std::isfinite(d));
   QV_PROMESSA(okD || d == 0.0);
   int i = 42;
   const bool okI = StrToInteger(texto, i);
   QV_PROMESSA(okI || i == 0);
   const std::string t = Trim(texto);
   if (okD || okI) {
      // A number is the whole trimmed text: no byte of it outside the number.
      for (char c : t)
         QV_PROMESSA((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' ||
                     c == 'E');
   }
   if (okI) {
      QV_PROMESSA(SoDigitosComSinal(t));
      // An integer text is a number text too, of the same value.
      QV_PROMESSA(okD && d == static_cast<double>(i));
      QV_PROMESSA(std::to_string(i) == std::to_string(std::strtol(t.c_str(), nullptr, 10)));
   }
}

void ValorComoTexto(double x) {
   const char* const formatos[] = {"%9.8f", "%11.4e", "%7.2f", "%10.3f", "%5.1f"};
   for (const char* f : formatos) {
      const std::string t = DoubleToStr(f, x, '.');
      double lido = 0.0;
      const bool ok = StrToDouble(t, lido);
      if (!std::isfinite(x)) {
         QV_PROMESSA(!ok && lido == 0.0);
         continue;
      }
      // What DoubleToStr writes for a finite value reads back, unless its
      // rounding lies beyond the double range; never as infinity.
      QV_PROMESSA(ok || std::fabs(x) > 1.7976e308);
      const double r = RoundToString(x, f);
      QV_PROMESSA(std::isfinite(r));
      if (ok) {
         QV_PROMESSA(r == lido);
         // Read back, the value prints as the same text.
         QV_PROMESSA(DoubleToStr(f, lido, '.') == t);
      } else {
         QV_PROMESSA(r == x);
      }
   }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
   TextoComoNumero(fuzz::Texto(dados, n));
   if (n >= sizeof(double)) {
      double x;
      std::memcpy(&x, dados, sizeof x);
      ValorComoTexto(x);
   }
   return 0;
}
