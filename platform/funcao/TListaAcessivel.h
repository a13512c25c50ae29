// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drop-down list that cannot be typed in, as a screen reader reads it: by
// its own name (its accessible name, else its label's text) and its current
// item as its value and its text. Qt's own interface on Linux names the list
// by its current item whatever its accessible name says, and gives the value
// nowhere a screen reader looks: Orca then reads the label alone ("Sequência
// de Fases, caixa de combinação") and never the item chosen.

#include <QAccessible>
#include <QAccessibleWidget>

class QComboBox;
class QObject;
class QString;

class TListaAcessivel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
   explicit TListaAcessivel(QComboBox* lista);

   // For QAccessible::installFactory: the interface of a drop-down list that
   // is not typed in; null for anything else (a list typed in stays Qt's).
   static QAccessibleInterface* Fabrica(const QString& classe, QObject* objeto);

   void* interface_cast(QAccessible::InterfaceType tipo) override;
   QString text(QAccessible::Text qual) const override;
   QAccessible::State state() const override;
   // The list of items that drops down, as Qt's own interface has it.
   int childCount() const override;
   QAccessibleInterface* child(int indice) const override;
   int indexOfChild(const QAccessibleInterface* filho) const override;
   QStringList actionNames() const override;
   void doAction(const QString& acao) override;

   // The text: the current item, read only.
   void selection(int indice, int* inicio, int* fim) const override;
   int selectionCount() const override { return 0; }
   void addSelection(int, int) override {}
   void removeSelection(int) override {}
   void setSelection(int, int, int) override {}
   int cursorPosition() const override { return 0; }
   void setCursorPosition(int) override {}
   QString text(int inicio, int fim) const override;
   int characterCount() const override;
   QRect characterRect(int) const override { return {}; }
   int offsetAtPoint(const QPoint&) const override { return -1; }
   void scrollToSubstring(int, int) override {}
   QString attributes(int deslocamento, int* inicio, int* fim) const override;

private:
   QComboBox* Lista() const;
   QString ItemAtual() const;
};
