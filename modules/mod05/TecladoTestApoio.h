// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What module 5's window tests press and walk as a keyboard and a screen
// reader would: a shown window that has the keyboard, keys pressed where the
// focus is, the widgets real Tab presses visit, and the accessible objects
// under a widget.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "VerificaAcessibilidade.h"

namespace mod05_teste {

// Shows the window and waits until it takes the keyboard.
inline bool MostraComTeclado(QWidget& janela) {
   janela.show();
   janela.activateWindow();
   return QTest::qWaitForWindowActive(&janela);
}

// A key pressed where the focus is (on the active window when no widget has it).
inline void TeclaNoFoco(Qt::Key tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
   QWidget* alvo = QApplication::focusWidget();
   if (!alvo)
      alvo = QApplication::activeWindow();
   ASSERT_NE(alvo, nullptr) << "nenhuma janela tem o teclado";
   QTest::keyClick(alvo, tecla, mods);
}

// The widgets that take the focus as Tab is pressed from where it is, until
// it comes back (at most once per widget of the window): one round.
inline QList<QWidget*> VoltaDeTab(QWidget& janela) {
   QList<QWidget*> volta;
   QWidget* inicio = QApplication::focusWidget();
   const qsizetype limite = janela.findChildren<QWidget*>().size() + 1;
   for (qsizetype i = 0; i < limite; ++i) {
      TeclaNoFoco(Qt::Key_Tab);
      QWidget* foco = QApplication::focusWidget();
      if (!foco || foco == inicio || volta.contains(foco))
         break;
      volta.append(foco);
   }
   if (inicio && !volta.contains(inicio))
      volta.prepend(inicio);
   return volta;
}

// Of the widgets, those of type T, in their order.
template <class T>
QList<T*> SoDoTipo(const QList<QWidget*>& widgets) {
   QList<T*> so;
   for (QWidget* w : widgets) {
      if (T* t = qobject_cast<T*>(w))
         so.append(t);
   }
   return so;
}

// The names of every accessible object below the widget's, depth first, as
// a screen reader walks the tree.
inline void NomesNaArvore(QAccessibleInterface* i, QStringList& nomes, int profundidade = 0) {
   if (!i || profundidade > 8)
      return;
   for (int k = 0; k < i->childCount(); ++k) {
      QAccessibleInterface* filho = i->child(k);
      if (!filho)
         continue;
      nomes << filho->text(QAccessible::Name);
      NomesNaArvore(filho, nomes, profundidade + 1);
   }
}

inline QStringList NomesNaArvore(QWidget* w) {
   QStringList nomes;
   NomesNaArvore(QAccessible::queryAccessibleInterface(w), nomes);
   return nomes;
}

// The first label a screen reader reads for the control (the bridge's
// "labelled by" relation: its buddy label comes before its group's title).
inline QString PrimeiroRotuloAcessivel(QWidget* w) {
   QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
   if (!i)
      return QString();
   for (const auto& relacao : i->relations(QAccessible::Label)) {
      if (relacao.first)
         return relacao.first->text(QAccessible::Name);
   }
   return QString();
}

}  // namespace mod05_teste
