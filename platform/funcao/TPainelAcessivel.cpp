// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPainelAcessivel.h"

#include <QFrame>

TPainelAcessivel::TPainelAcessivel(QWidget* painel) : QAccessibleWidget(painel) {}

// Asked each time: a name given after the screen reader first met the panel counts.
QAccessible::Role TPainelAcessivel::role() const {
   return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Grouping;
}

QAccessibleInterface* TPainelAcessivel::Fabrica(const QString& classe, QObject* objeto) {
   // Only QFrame itself: its subclasses (labels, edits, lists) speak for themselves.
   if (classe != QLatin1String("QFrame") || !objeto ||
       objeto->metaObject() != &QFrame::staticMetaObject)
      return nullptr;
   auto* painel = static_cast<QWidget*>(objeto);
   return painel->isWindow() ? nullptr : new TPainelAcessivel(painel);
}
