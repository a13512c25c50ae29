// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A QFrame that only holds other controls (the main window's panel, the
// converter's and the results' panels) as a screen reader meets it. Qt gives
// a frame the role of a window's frame, so that Orca reads "frame" with no
// name inside the window: it is what a plain widget is (a client area, a
// "filler" to the desktop's bridge), which a screen reader passes over, or a
// panel with its name where it has one.

#include <QAccessibleWidget>

class QObject;
class QString;

class TPainelAcessivel : public QAccessibleWidget {
public:
   explicit TPainelAcessivel(QWidget* painel);

   QAccessible::Role role() const override;

   // For QAccessible::installFactory: the interface of a plain QFrame that is
   // no window; null for anything else.
   static QAccessibleInterface* Fabrica(const QString& classe, QObject* objeto);
};
