// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSelecaoSemValor.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

// Watches one line edit so that its no-value text "---" ends up wholly selected when the edit
// takes the focus. Focus from Tab or code selects at once. Focus from a click only sets
// focoPeloMouse_, because the press that follows would place the cursor. The next left press then
// selects instead. The flag is cleared on focus out and by any press.
TSelecaoSemValor::TSelecaoSemValor(QLineEdit* edit) : QObject(edit), edit_(edit) {
   setObjectName(QStringLiteral("SelecaoSemValor"));
}

void TSelecaoSemValor::Instala(QLineEdit* edit) {
   // Only direct children are checked for an existing watcher, so a second call installs no second
   // filter.
   if (!edit || edit->findChild<TSelecaoSemValor*>(QString(), Qt::FindDirectChildrenOnly))
      return;
   edit->installEventFilter(new TSelecaoSemValor(edit));
}

bool TSelecaoSemValor::SemValor() const {
   // The text is trimmed, so "  ---  " also counts as no value.
   return edit_->text().trimmed() == TextoSemValor;
}

bool TSelecaoSemValor::eventFilter(QObject* objeto, QEvent* evento) {
   if (objeto != edit_)
      return false;
   switch (evento->type()) {
      case QEvent::FocusIn:
         focoPeloMouse_ = false;
         if (SemValor()) {
            // The press that follows a click's focus would place the cursor.
            if (static_cast<QFocusEvent*>(evento)->reason() == Qt::MouseFocusReason)
               focoPeloMouse_ = true;
            else
               edit_->selectAll();
         }
         break;
      case QEvent::FocusOut:
         focoPeloMouse_ = false;
         break;
      case QEvent::MouseButtonPress:
         if (focoPeloMouse_ && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            focoPeloMouse_ = false;
            if (SemValor()) {
               edit_->selectAll();
               // Returning true consumes the press, so the edit never handles it and cannot move
               // the cursor or clear the selection.
               return true;
            }
         }
         // Any other press also drops the flag, so a later click in an already focused edit places
         // the cursor normally.
         focoPeloMouse_ = false;
         break;
      default:
         break;
   }
   return false;
}
