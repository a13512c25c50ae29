// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormatoValor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

bool Digito(char c) {
   return c >= '0' && c <= '9';
}

// "%[flags][width][.precision][length]conversion", read as TextoMaisLargo
// reads it: two digits at most of width and of precision.
struct TFormato {
   int largura = 0;
   int precisao = -1;
   char conversao = 0;
};

bool LeFormato(std::string_view formato, TFormato& f) {
   const size_t pos = formato.find('%');
   if (pos == std::string_view::npos)
      return false;
   size_t i = pos + 1;
   while (i < formato.size() &&
          std::string_view("-+ #0").find(formato[i]) != std::string_view::npos)
      ++i;
   for (int n = 0; i < formato.size() && Digito(formato[i]) && n < 2; ++i, ++n)
      f.largura = f.largura * 10 + (formato[i] - '0');
   if (i < formato.size() && formato[i] == '.') {
      f.precisao = 0;
      ++i;
      for (int n = 0; i < formato.size() && Digito(formato[i]) && n < 2; ++i, ++n)
         f.precisao = f.precisao * 10 + (formato[i] - '0');
   }
   while (i < formato.size() &&
          std::string_view("hlLqjzt").find(formato[i]) != std::string_view::npos)
      ++i;
   if (i >= formato.size())
      return false;
   f.conversao = formato[i];
   return true;
}

}  // namespace

size_t LarguraMaisLarga(std::string_view formato) {
   TFormato f;
   if (!LeFormato(formato, f))
      return formato.size();
   int largura = 0;
   switch (f.conversao) {
      case 'f':
      case 'F': {
         // A sign, at least one integer digit, the point and the decimals.
         const int decimais = f.precisao < 0 ? 6 : f.precisao;
         largura = 2 + (decimais > 0 ? 1 + decimais : 0);
         break;
      }
      case 'e':
      case 'E':
         // "-8.8888e+888".
         largura = 2 + (f.precisao == 0 ? 0 : 1 + (f.precisao < 0 ? 6 : f.precisao)) + 5;
         break;
      case 'g':
      case 'G': {
         const int digitos = std::max(1, f.precisao < 0 ? 6 : f.precisao);
         largura = 2 + (digitos > 1 ? digitos : 0) + 5;
         break;
      }
      case 'd':
      case 'i':
      case 'u':
         largura = 11;
         break;
      default:
         largura = std::max(1, f.largura);
   }
   return static_cast<size_t>(std::max(largura, f.largura));
}

namespace {

// The length of the value's text with the format; -1 when printf fails. The
// text itself is not needed: snprintf writes nothing into no buffer. The
// format is one of the program's display formats, never outside input.
int Comprimento(double valor, const std::string& formato) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
   return std::snprintf(nullptr, 0, formato.c_str(), valor);
#pragma GCC diagnostic pop
}

bool CabeEm(double valor, const std::string& formato, size_t largura) {
   if (!std::isfinite(valor))
      return false;
   const int n = Comprimento(valor, formato);
   return n >= 0 && static_cast<size_t>(n) <= largura;
}

}  // namespace

bool CabeNoFormato(double valor, const std::string& formato) {
   return CabeEm(valor, formato, LarguraMaisLarga(formato));
}

bool CabeNoFormato(double valor, const std::string& formato, double maisLargo) {
   const int n = std::isfinite(maisLargo) ? Comprimento(maisLargo, formato) : -1;
   const size_t largura = n < 0 ? 0 : static_cast<size_t>(n);
   return CabeEm(valor, formato, std::max(LarguraMaisLarga(formato), largura));
}
