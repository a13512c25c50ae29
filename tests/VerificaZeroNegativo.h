// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check that a window shows no negative zero: no edit's text is a number
// that is zero at its format and still carries a minus sign ("-0.000").

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>
#include <string>

#include "Funcao.h"

inline bool ZeroNegativo(const std::string& texto) {
   double valor = 1.0;
   return texto.find('-') != std::string::npos && StrToDouble(texto, valor) && valor == 0.0;
}

inline void VerificaSemZeroNegativo(const QWidget* janela, const std::string& nomeJanela) {
   for (const QLineEdit* e : janela->findChildren<QLineEdit*>()) {
      EXPECT_FALSE(ZeroNegativo(e->text().toStdString()))
          << nomeJanela << ": " << e->objectName().toStdString() << " \"" << e->text().toStdString()
          << "\"";
   }
}
