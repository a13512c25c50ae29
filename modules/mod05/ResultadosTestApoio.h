// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the results window's tests share: a window of its own and a record
// of results whose values tell the rows apart, filled for a connection.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <complex>
#include <cstdint>
#include <memory>
#include <string>

#include "Nucleo.h"
#include "TFormResultados.h"
#include "strTensoesCorrentes.h"

namespace mod05_teste {

class AmbienteResultados : public ::testing::Test {
protected:
   void SetUp() override {
      tensoes[0] = {7000.0, 0.0};
      tensoes[1] = {-3500.0, -6062.178};
      tensoes[2] = {-3500.0, 6062.178};
      tensoes[3] = {5e-5, -5e-5};
      correntes[0] = {0.0, -5e-5};
      correntes[1] = {-60.0, 80.0};
      correntes[2] = {60.0, -80.0};
      correntes[3] = {3.0, 4.0};
      potGeracao[0] = {123456.0, -2000.0};
      wattGeracao[2] = 98765.4;
      r.tensoes = tensoes;
      r.correntes = correntes;
      r.potGeracao = potGeracao;
      r.potCarga = potCarga;
      r.perdas = perdas;
      r.wattGeracao = wattGeracao;
      r.wattCarga = wattCarga;
      r.potGeracaoTotal = {1.0e9, -1.0e9};
      r.wattCargaTotal = -2500.0;
   }

   // The record for the connection's code and the wattmeters' number, shown.
   void Preenche(int32_t ligacao, int32_t numWattimetros) {
      r.ligacao = static_cast<TLigacaoCarga>(ligacao);
      r.numWattimetros = numWattimetros;
      janela->ResultadosVI(&r);
   }

   std::string Texto(const char* nome) {
      auto* e = janela->findChild<QLineEdit*>(QString::fromLatin1(nome));
      EXPECT_NE(e, nullptr) << nome;
      return e ? e->text().toStdString() : std::string();
   }
   bool Oculto(const char* nome) {
      auto* w = janela->findChild<QWidget*>(QString::fromLatin1(nome));
      EXPECT_NE(w, nullptr) << nome;
      return w && w->isHidden();
   }
   std::string Rotulo(const char* nome) {
      return janela->findChild<QLabel*>(QString::fromLatin1(nome))->text().toStdString();
   }

   using C = std::complex<double>;

   C tensoes[4] = {}, correntes[4] = {}, potGeracao[3] = {}, potCarga[3] = {}, perdas[3] = {};
   double wattGeracao[3] = {}, wattCarga[3] = {};
   strTensoesCorrentes r;
   std::unique_ptr<TFormResultados> janela = std::make_unique<TFormResultados>(nullptr, nullptr);
};

}  // namespace mod05_teste
