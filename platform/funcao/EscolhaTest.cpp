// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "Funcao.h"
#include "TTroca.h"

namespace {

// The real box: its buttons in the given order with the given texts, the
// answer the index of the one clicked, and Escape the last one.
TEST(Escolha, AnswersTheIndexOfTheButtonChosen) {
   const std::vector<std::string> botoes{"Recarregar", "Gravar por cima", "Cancelar"};
   const struct {
      const char* clica;  // the button's text, or null for Escape
      int resposta;
   } casos[] = {{"Recarregar", 0}, {"Gravar por cima", 1}, {"Cancelar", 2}, {nullptr, 2}};
   for (const auto& c : casos) {
      SCOPED_TRACE(c.clica ? c.clica : "Escape");
      QStringList textos;
      QString texto;
      QString padrao;
      // The timer is set before Escolha because Escolha blocks in the box's exec; the zero-delay
      // callback then runs inside that loop, finds the visible box among the top-level widgets,
      // records its text, button texts and default button, and answers it.
      QTimer::singleShot(0, [&] {
         for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* caixa = qobject_cast<QMessageBox*>(w);
            if (!caixa || !caixa->isVisible())
               continue;
            texto = caixa->text();
            for (QAbstractButton* b : caixa->buttons())
               textos << b->text();
            if (caixa->defaultButton())
               padrao = caixa->defaultButton()->text();
            if (!c.clica) {
               // Rejecting stands in for Escape; whichever button the box then reports, Escolha
               // falls through its loop and answers the last index, 2.
               caixa->reject();
               return;
            }
            for (QAbstractButton* b : caixa->buttons()) {
               if (b->text() == QString::fromUtf8(c.clica))
                  b->click();
            }
         }
      });
      EXPECT_EQ(Escolha("O arquivo mudou.", botoes), c.resposta);
      EXPECT_EQ(texto.toStdString(), "O arquivo mudou.");
      // Sorted before comparing, since the box may lay its buttons out by role rather than in the
      // order they were added.
      textos.sort();
      EXPECT_EQ(textos, (QStringList{"Cancelar", "Gravar por cima", "Recarregar"}));
      EXPECT_EQ(padrao.toStdString(), "Cancelar");
   }
}

TEST(Escolha, TheSeamAnswersInsteadOfTheBox) {
   std::vector<std::string> recebidos;
   {
      // For this block only, the guard installs the lambda through DefineEscolha; appending the
      // text after the buttons lets one vector check both arguments.
      TTroca escolha(DefineEscolha, [&](const std::string& t, const std::vector<std::string>& b) {
         recebidos = b;
         recebidos.push_back(t);
         return 1;
      });
      EXPECT_EQ(Escolha("texto", {"a", "b"}), 1);
      EXPECT_EQ(recebidos, (std::vector<std::string>{"a", "b", "texto"}));
   }
   // Outside the guard, an empty button list gives -1 before any handler or box is reached.
   EXPECT_EQ(Escolha("sem botões", {}), -1);
}

}  // namespace
