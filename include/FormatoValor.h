// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a value shows soundly in an edit sized for its printf format, the
// way AjustaEditValor sizes it: a finite number whose text is no wider than
// the format's widest text (TextoMaisLargo). Free of Qt: the readers of study
// cases use it to refuse a case before any of it reaches the screen.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "qv_rtl_export.h"

// The number of characters of the format's widest text ("%10.3f" gives 10,
// for "-88888.888"); the format's own length when it holds no conversion.
QV_RTL_EXPORT size_t LarguraMaisLarga(std::string_view formato);

// The value is finite and its text with the format is no wider than the
// format's widest text: "%10.3f" takes -99999.999 to 999999.999.
QV_RTL_EXPORT bool CabeNoFormato(double valor, const std::string& formato);

// The same in an edit widened for maisLargo as well: the value's text is no
// wider than the wider of the format's widest text and maisLargo's text.
QV_RTL_EXPORT bool CabeNoFormato(double valor, const std::string& formato, double maisLargo);

// A value and the format it is shown with.
struct TValorFormato {
   double valor;
   const std::string& formato;
};

// Every value fits its format.
inline bool CabemNosFormatos(std::initializer_list<TValorFormato> valores) {
   for (const TValorFormato& v : valores)
      if (!CabeNoFormato(v.valor, v.formato))
         return false;
   return true;
}
