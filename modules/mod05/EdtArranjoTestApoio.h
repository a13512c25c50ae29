// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the arrangement editor's tests share: the editor on an arrangement of
// the test registry, and its controls by name. Each fixture shows it in its
// own way (MostraEditor).

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>
#include <memory>
#include <string>

#include "ArranjosTestApoio.h"
#include "TFormEdtArranjo.h"

namespace mod05_teste {

class AmbienteEdtArranjo : public AmbienteArranjos {
protected:
   void SetUp() override {
      AmbienteArranjos::SetUp();
      arranjo = Novo("LT 69 kV");
      form = std::make_unique<TFormEdtArranjo>(nullptr, apl.get(), nullptr);
      form->DefineArranjo(arranjo);
      MostraEditor();
   }
   void TearDown() override {
      form.reset();
      AmbienteArranjos::TearDown();
   }
   virtual void MostraEditor() = 0;

   QLineEdit* Edit(const char* nome) {
      auto* e = form->findChild<QLineEdit*>(nome);
      EXPECT_NE(e, nullptr) << nome;
      return e;
   }
   QTableWidget* SGrid() { return form->findChild<QTableWidget*>("SGrid"); }
   std::string Texto(const char* nome) { return Edit(nome)->text().toStdString(); }
   std::string Celula(int i, int c) { return form->Celula(i, c)->text().toStdString(); }
   void DigitaCelula(int i, int c, const std::string& t) {
      form->Celula(i, c)->setText(QString::fromStdString(t));
   }

   VTArranjo* arranjo = nullptr;
   std::unique_ptr<TFormEdtArranjo> form;
};

}  // namespace mod05_teste
