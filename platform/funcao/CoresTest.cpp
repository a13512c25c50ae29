// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "Cores.h"

namespace {

TEST(Cores, ContrastOfRelativeLuminances) {
   EXPECT_NEAR(Contraste(Qt::black, Qt::white), 21.0, 1e-9);
   EXPECT_NEAR(Contraste(Qt::white, Qt::black), 21.0, 1e-9);
   EXPECT_NEAR(Contraste(QColor(90, 90, 90), QColor(90, 90, 90)), 1.0, 1e-9);
   EXPECT_NEAR(Contraste(QColor(0, 128, 0), Qt::white), 5.14, 0.01);
   EXPECT_NEAR(Contraste(QColor(255, 0, 0), Qt::white), 4.0, 0.01);
}

// The answer colours on white keep green as it is and darken red just
// enough; on dark and middle backgrounds they keep their hue and reach the
// contrast, lighter than on white.
TEST(Cores, AnswerColoursReadOnEveryBackground) {
   EXPECT_EQ(CorAcerto(Qt::white), QColor(0, 128, 0));
   EXPECT_EQ(CorErro(Qt::white), QColor(238, 0, 0));
   EXPECT_LT(Contraste(QColor(239, 0, 0), Qt::white), kContrasteMinimo);
   for (const QColor fundo :
        {QColor(Qt::white), QColor(240, 240, 240), QColor(30, 30, 30), QColor(45, 45, 45),
         QColor(53, 53, 53), QColor(Qt::black), QColor(118, 118, 118), QColor(20, 40, 90)}) {
      const QColor certo = CorAcerto(fundo);
      const QColor errado = CorErro(fundo);
      EXPECT_GE(Contraste(certo, fundo), kContrasteMinimo) << fundo.name().toStdString();
      EXPECT_GE(Contraste(errado, fundo), kContrasteMinimo) << fundo.name().toStdString();
      EXPECT_EQ(certo.hue(), 120) << fundo.name().toStdString();
      EXPECT_EQ(errado.hue(), 0) << fundo.name().toStdString();
      // Still told apart from each other and from a plain text.
      EXPECT_GT(certo.green(), certo.red());
      EXPECT_GT(errado.red(), errado.green());
   }
   EXPECT_GT(CorAcerto(QColor(30, 30, 30)).lightness(), QColor(0, 128, 0).lightness());
   EXPECT_GT(CorErro(QColor(30, 30, 30)).lightness(), QColor(255, 0, 0).lightness() - 1);
}

TEST(Cores, AReadableColourStaysAsItIs) {
   EXPECT_EQ(CorLegivel(QColor(204, 0, 0), Qt::white), QColor(204, 0, 0));
   EXPECT_EQ(CorLegivel(Qt::white, QColor(30, 30, 30)), QColor(Qt::white));
   // Black on a dark base turns light, white on a light one dark.
   EXPECT_GE(Contraste(CorLegivel(Qt::black, QColor(30, 30, 30)), QColor(30, 30, 30)),
             kContrasteMinimo);
   EXPECT_GE(Contraste(CorLegivel(Qt::white, QColor(192, 220, 192)), QColor(192, 220, 192)),
             kContrasteMinimo);
}

QPalette Paleta(const QColor& base, const QColor& texto, const QColor& botao) {
   QPalette p;
   p.setColor(QPalette::Base, base);
   p.setColor(QPalette::Text, texto);
   p.setColor(QPalette::Window, botao);
   p.setColor(QPalette::WindowText, texto);
   p.setColor(QPalette::Button, botao);
   p.setColor(QPalette::ButtonText, texto);
   return p;
}

// An answer's colours follow the palette it is drawn on, also when the palette
// changes while it is shown, and the plain text is the palette's own.
TEST(Cores, AnswerColoursFollowThePalette) {
   QWidget pai;
   pai.setPalette(Paleta(Qt::white, Qt::black, QColor(240, 240, 240)));
   auto* edit = new QLineEdit(&pai);
   auto* combo = new QComboBox(&pai);
   DefineCorResposta(edit, TCorResposta::Erro);
   DefineCorResposta(combo, TCorResposta::Acerto);
   EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(238, 0, 0));
   EXPECT_EQ(combo->palette().color(QPalette::Text), QColor(0, 128, 0));

   const QPalette escura = Paleta(QColor(30, 30, 30), QColor(238, 238, 238), QColor(53, 53, 53));
   pai.setPalette(escura);
   for (QWidget* w : std::initializer_list<QWidget*>{edit, combo}) {
      const QPalette p = w->palette();
      for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
         EXPECT_EQ(p.color(grupo, QPalette::Base), QColor(30, 30, 30));
         EXPECT_GE(Contraste(p.color(grupo, QPalette::Text), p.color(grupo, QPalette::Base)),
                   kContrasteMinimo);
         EXPECT_GE(
             Contraste(p.color(grupo, QPalette::ButtonText), p.color(grupo, QPalette::Button)),
             kContrasteMinimo);
      }
   }
   EXPECT_EQ(edit->palette().color(QPalette::Text).hue(), 0);
   EXPECT_EQ(combo->palette().color(QPalette::Text).hue(), 120);

   DefineCorResposta(edit, TCorResposta::Normal);
   EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(238, 238, 238));
   pai.setPalette(Paleta(Qt::white, Qt::black, QColor(240, 240, 240)));
   EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::black));
   DefineCorResposta(nullptr, TCorResposta::Acerto);  // nothing to colour
}

}  // namespace
