// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TListaAcessivel.h"

#include <QAbstractItemView>
#include <QComboBox>

TListaAcessivel::TListaAcessivel(QComboBox* lista)
    : QAccessibleWidget(lista, QAccessible::ComboBox) {}

// Only non-editable lists whose class name is exactly QComboBox get this interface; for anything
// else it returns null, so a list that is typed in keeps Qt's own interface.
QAccessibleInterface* TListaAcessivel::Fabrica(const QString& classe, QObject* objeto) {
   if (classe != QLatin1String("QComboBox"))
      return nullptr;
   auto* lista = qobject_cast<QComboBox*>(objeto);
   return lista && !lista->isEditable() ? new TListaAcessivel(lista) : nullptr;
}

QComboBox* TListaAcessivel::Lista() const {
   return static_cast<QComboBox*>(widget());
}

QString TListaAcessivel::ItemAtual() const {
   return Lista()->currentText();
}

// Serves the text interface itself, so a screen reader reads the current item as the list's text;
// every other interface type goes to the base class.
void* TListaAcessivel::interface_cast(QAccessible::InterfaceType tipo) {
   if (tipo == QAccessible::TextInterface)
      return static_cast<QAccessibleTextInterface*>(this);
   return QAccessibleWidget::interface_cast(tipo);
}

QString TListaAcessivel::text(QAccessible::Text qual) const {
   if (qual == QAccessible::Value)
      return ItemAtual();
   return QAccessibleWidget::text(qual);
}

QAccessible::State TListaAcessivel::state() const {
   QAccessible::State s = QAccessibleWidget::state();
   s.expandable = true;
   // Expanded follows whether the drop-down view is showing; readOnly holds because only lists
   // that are not typed in reach this class.
   s.expanded = Lista()->view() && Lista()->view()->isVisible();
   s.readOnly = true;
   return s;
}

int TListaAcessivel::childCount() const {
   return 1;
}

// The one child is the view that drops down, matching childCount; any other index gives null.
QAccessibleInterface* TListaAcessivel::child(int indice) const {
   return indice == 0 ? QAccessible::queryAccessibleInterface(Lista()->view()) : nullptr;
}

int TListaAcessivel::indexOfChild(const QAccessibleInterface* filho) const {
   return filho && filho->object() == Lista()->view() ? 0 : -1;
}

QStringList TListaAcessivel::actionNames() const {
   return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction(),
           QAccessibleActionInterface::setFocusAction()};
}

void TListaAcessivel::doAction(const QString& acao) {
   // Both the show-menu and the press action open the popup; set-focus goes to the base class.
   if (acao == QAccessibleActionInterface::showMenuAction() ||
       acao == QAccessibleActionInterface::pressAction()) {
      Lista()->showPopup();
      return;
   }
   QAccessibleWidget::doAction(acao);
}

// There is never a selection: both ends are 0.
void TListaAcessivel::selection(int, int* inicio, int* fim) const {
   *inicio = 0;
   *fim = 0;
}

// A slice of the current item: with "INVERSA", 0 and 7 give the whole word, and 2 and 5 give
// "VER".
QString TListaAcessivel::text(int inicio, int fim) const {
   return ItemAtual().mid(inicio, fim - inicio);
}

int TListaAcessivel::characterCount() const {
   return static_cast<int>(ItemAtual().size());
}

// No attributes: an empty range at the offset asked for.
QString TListaAcessivel::attributes(int deslocamento, int* inicio, int* fim) const {
   *inicio = deslocamento;
   *fim = deslocamento;
   return {};
}
