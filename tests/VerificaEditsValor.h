// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check that a window shows whole values: every edit of the window is one
// that AjustaEditValor or AjustaEditTexto prepared (it carries its widest
// text), and that text fits the edit's visible width. A text longer than any format
// gives shows its start, and hovering the edit shows its whole value.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <string>

#include "Funcao.h"

// What hovering the control shows: the tool tip its help event raises.
// QToolTip hides a tip only after a while; the check hides it at once.
inline QString DicaMostrada(QWidget* w) {
   auto esconde = [] {
      for (QWidget* janela : QApplication::topLevelWidgets()) {
         if (janela->inherits("QTipLabel"))
            janela->hide();
      }
   };
   esconde();
   QHelpEvent dica(QEvent::ToolTip, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
   QApplication::sendEvent(w, &dica);
   const QString texto = QToolTip::isVisible() ? QToolTip::text() : QString();
   esconde();
   return texto;
}

// The width the edit has for its text: inside the frame, without the text
// margins, the inner margin of 2 on each side and a pixel for the cursor.
inline int LarguraVisivel(const QLineEdit* edit) {
   const QStyleOptionFrame opcao = OpcaoMolduraEdit(edit);
   const QRect conteudo = edit->style()
                              ->subElementRect(QStyle::SE_LineEditContents, &opcao, edit)
                              .marginsRemoved(edit->textMargins());
   return conteudo.width() - 2 * 2 - 1;
}

// The window must be laid out (shown) before the check; the edits' texts are
// left changed.
inline void VerificaEditsValor(QWidget* janela, const std::string& nomeJanela) {
   ASSERT_NE(janela, nullptr) << nomeJanela;
   if (janela->layout())
      janela->layout()->activate();
   const auto edits = janela->findChildren<QLineEdit*>();
   EXPECT_FALSE(edits.isEmpty()) << nomeJanela;
   for (QLineEdit* edit : edits) {
      const std::string nome = nomeJanela + "/" + edit->objectName().toStdString();
      const QVariant maisLargo = edit->property("textoMaisLargo");
      if (!maisLargo.isValid()) {
         ADD_FAILURE() << nome << ": not sized for the values it shows";
         continue;
      }
      // The widest text of the format, when the edit has one, whatever the
      // widest text stored: the check does not trust the sizing it checks.
      const QVariant formato = edit->property("formatoValor");
      const QString texto =
          formato.isValid()
              ? QString::fromStdString(TextoMaisLargo(formato.toString().toStdString()))
              : maisLargo.toString();
      edit->setText(texto);
      const int largura = QFontMetrics(edit->font()).horizontalAdvance(texto);
      EXPECT_LE(largura, LarguraVisivel(edit))
          << nome << ": \"" << texto.toStdString() << "\" is cut (edit " << edit->width() << " px)";
      const QString longo = "-1" + QString(320, '0') + ".000000";
      edit->setText(longo);
      EXPECT_EQ(edit->cursorPosition(), 0) << nome << ": a long text must show its start";
      EXPECT_EQ(DicaMostrada(edit), longo) << nome;
   }
}
